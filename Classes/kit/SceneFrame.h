#pragma once

#include "Classes/kit/Engine.h"
#include "Classes/shell/Globals.h"

namespace lullamoor {

/// Gives a screen's layer its two factories.
template <class Screen>
struct SceneFactories {
    template <class... Arguments>
    static Ptr<Screen> create(Arguments&&... arguments) {
        return std::make_shared<Screen>(std::forward<Arguments>(arguments)...);
    }

    template <class... Arguments>
    static Ptr<Scene> sceneWith(Arguments&&... arguments) {
        auto holder = std::make_shared<Scene>();
        holder->addChild(create(std::forward<Arguments>(arguments)...));
        return holder;
    }

    static Ptr<Scene> scene() { return sceneWith(); }
};

/// The first steps of a screen, and where it departs from the usual ones.
struct Prologue {
    const char* screenName;
    bool hidesHomeScreenPopup = true;
    bool followsViewScale = true;
    bool startsWithTouch = true;
};

/// What the screens have in common: the screen view, the back key and the host's view scale.
class SceneFrame : public Layer {
protected:
    explicit SceneFrame(const Prologue& scenePrologue);

    /// Goes back to the level map.
    void backKeyPressed() override;
    void returnToLevelMap();

    /// Squeezes the layer towards its top edge when the host has asked for a new scale.
    void ScaleMyView();

    /// One finger of the set in the layer's own space, which the view scale squeezes with the layer.
    Vec2 touchPoint(const Touches& touches) const { return toLocal(touches.front().location); }

    /// Takes no touches for a while. A pause that is already running keeps its end.
    void touchOffFor(float seconds);

    /// Writes a point to the debug log in a form that is handy when laying out a scene.
    static void logTouchPoint(Vec2 point);

    /// Adds a picture that fills the frame.
    Ptr<Sprite> addBackground(const std::string& picture) { return add<Sprite>(0, picture, kFrameCentre); }

    /// Adds an emitter that waits for `restart`.
    Ptr<ParticleEmitter> addStoppedEmitter(int z, const std::string& plist, Vec2 position);

    /// Adds an emitter that plays once and then takes itself away.
    Ptr<ParticleEmitter> addBurst(int z, const std::string& plist, Vec2 position);

    /// Adds the feathers that drift down from the top edge.
    void addFallingFeathers();

private:
    void ScaleMyView_Init();
    void StartTouchEnable() { setTouchEnabled(true); }
};

}  // namespace lullamoor
