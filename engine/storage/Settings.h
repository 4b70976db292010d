#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct json_t;

namespace engine {

/// The persistent key-value store, kept as one JSON object. An absent key reads as 0 or false.
class Settings {
public:
    using FlushObserver = std::function<void(const std::string& key, const std::string& value)>;

    /// An unreadable file is set aside under another name and a fresh store begun.
    explicit Settings(std::string path);

    int getInt(const std::string& key) const;
    bool getBool(const std::string& key) const;
    float getFloat(const std::string& key) const;

    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);

    /// Writes the store. After a failure the old file stays and the next flush tries again.
    void flush();

    /// Told of each key that was set, once a flush has stored it.
    void observeFlushes(FlushObserver observer) { observer_ = std::move(observer); }

private:
    void set(const std::string& key, json_t* value);
    void setAside();

    std::string path_;
    std::shared_ptr<json_t> values_;
    std::vector<std::string> unflushed_;
    bool differsFromFile_ = false;
    FlushObserver observer_;
};

/// The running game's settings.
Settings& settings();

}  // namespace engine
