/*
 * Keeps settings in memory as a JSON object and writes them out on request. Setters change only
 * the memory and note the key; a flush writes the file if something differs and then tells the
 * observer of the noted keys. A file that cannot be used is moved away first, so the next flush
 * does not overwrite it.
 */
#include "engine/storage/Settings.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

bool isPresent(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

template <class Number>
Number saturated(const json_t* value) {
    using Limits = std::numeric_limits<Number>;
    // An absent or non-numeric value counts as 0. One out of range stops at the limit, so
    // 3000000000 reads as 2147483647 for an int.
    return static_cast<Number>(std::clamp<double>(json_number_value(value), Limits::lowest(), Limits::max()));
}

}  // namespace

Settings::Settings(std::string path) : path_(std::move(path)) {
    if (const auto text = readFile(path_)) values_ = parseJsonObject(*text);
    if (values_) return;
    // A missing file is simply a first start; only one that exists is set aside.
    if (isPresent(path_)) setAside();
    values_ = adoptJson(json_object());
}

void Settings::setAside() {
    std::string aside = path_ + ".unreadable";
    // Earlier copies are kept: the second gets the ending ".unreadable-2".
    for (int copy = 2; isPresent(aside); ++copy) aside = formatted("%s.unreadable-%d", path_.c_str(), copy);

    std::error_code failure;
    std::filesystem::rename(path_, aside, failure);
    if (failure)
        return logError("%s is unreadable and cannot be moved: %s", path_.c_str(), failure.message().c_str());
    logError("%s is unreadable; it is kept as %s", path_.c_str(), aside.c_str());
}

int Settings::getInt(const std::string& key) const {
    return saturated<int>(json_object_get(values_.get(), key.c_str()));
}

bool Settings::getBool(const std::string& key) const {
    const json_t* value = json_object_get(values_.get(), key.c_str());
    return json_is_true(value);
}

float Settings::getFloat(const std::string& key) const {
    return saturated<float>(json_object_get(values_.get(), key.c_str()));
}

void Settings::setInt(const std::string& key, int value) {
    set(key, json_integer(value));
}

void Settings::setBool(const std::string& key, bool value) {
    set(key, json_boolean(value));
}

void Settings::setFloat(const std::string& key, float value) {
    set(key, json_real(value));
}

void Settings::set(const std::string& key, json_t* value) {
    // Compared before the value is replaced. Setting an equal value causes no write, but its key
    // is still reported at the next flush.
    if (!json_equal(json_object_get(values_.get(), key.c_str()), value)) differsFromFile_ = true;
    json_object_set_new(values_.get(), key.c_str(), value);
    if (std::ranges::find(unflushed_, key) == unflushed_.end()) unflushed_.push_back(key);
}

void Settings::flush() {
    // On failure both the mark and the keys stay for the next attempt.
    if (differsFromFile_ && !writeFileSafely(path_, jsonText(values_.get(), JSON_INDENT(2)) + "\n")) return;
    differsFromFile_ = false;
    // The list is emptied before the observer runs, so a key that it sets is kept for the next
    // flush.
    for (const std::string& key : std::exchange(unflushed_, {})) {
        if (observer_) observer_(key, jsonText(json_object_get(values_.get(), key.c_str())));
    }
}

}  // namespace engine
