#pragma once

#include <vector>

#include "Classes/play/DreamObjects.h"

namespace lullamoor {

/// The board on which a dream is put together: a silhouette, a tray of its parts and a counter.
/// The scene hands it the touches.
class DreamPopup : public Layer {
public:
    DreamPopup();

    bool isOpen() const { return opened; }
    bool isComplete() const { return opened && placedCount() == static_cast<int>(parts.size()); }

    /// Shows the object with all its parts in the tray.
    void open(int object);

    /// Answers whether the popup is showing or not.
    bool isOnCloseButton(Vec2 point) const { return closeButton->boundingBox().contains(point); }

    /// Gone at once, and the puzzle starts over.
    void close();

    /// Leaves the finished object in view for a moment first.
    void shrinkAway();

    /// Empties the board for another object.
    void flush();
    void resetCounter();

    void pickAt(Vec2 point);

    /// Moves the held part along with the finger. Returns it if that has snapped it into place.
    const DreamPart* dragTo(Vec2 finger);
    void letGo();

private:
    struct Part {
        const DreamPart* layout;
        Ptr<Sprite> inTray, picture;
        bool placed = false;
    };

    Ptr<Sprite> CreateTool(const std::string& picture, Vec2 point, int z);
    void layOut(int object);
    void snap(Part& part);
    void flush_obj();
    int placedCount() const;
    void showPlacedCount();

    Ptr<Sprite> closeButton, totalDigit, placedDigit, silhouette;
    std::vector<Part> parts;
    Part* held = nullptr;
    bool opened = false;
};

}  // namespace lullamoor
