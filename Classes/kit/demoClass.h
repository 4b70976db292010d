#pragma once

namespace lullamoor {

/// The game's calls to its host. Nothing comes back, and a call that the host does not know is skipped.
class demoClass {
public:
    static void ZemPromotion_ShowMoreButton();
    static void ZemPromotion_HideMoreButton();

    /// Tells the host whether the title screen is showing.
    static void ZemPromotion_ShowHomeScreenPopup(bool showing);

    static void My_LanguageCodeIs(int language);
    static void setMultiTouchOn(bool on);
    static void ShowFullScreenAd();

    /// Calls a method of the host's activity that takes nothing and returns the activity.
    static void callActivity(const char* method);
};

}  // namespace lullamoor
