#pragma once

#include <functional>
#include <future>
#include <string>

namespace lullamoor {

/// Stands in for a phone's camera: the photo is a file, named at the start or dropped on the window.
class Camera {
public:
    struct Listener {
        std::function<void(const std::string&)> showNotice;  ///< Empty when there is no more to say.
        std::function<void()> photoTaken;
    };

    /// With no `standingPhoto`, it asks for a file each time.
    Camera(const std::string& dataFolder, std::string standingPhoto, Listener listener);

    void open();
    void close();

    /// Ignored unless the camera is waiting for a file.
    void offer(const std::string& file);

    /// Once a frame. A photo is prepared on another thread; the listener hears of it from here.
    void update();

private:
    std::string destination_;
    std::string standingPhoto_;
    Listener listener_;
    bool isOpen_ = false;
    std::future<std::string> complaint_;  ///< About the photo being prepared; empty if all went well.
};

}  // namespace lullamoor
