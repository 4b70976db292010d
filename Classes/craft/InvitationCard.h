#pragma once

#include <map>
#include <vector>

#include "Classes/craft/CardChecklist.h"
#include "Classes/craft/CardOptions.h"

namespace lullamoor {

/// The postcard and everything that is put on it.
class InvitationCard : public Layer {
public:
    InvitationCard();

    /// Puts the item on the card in place of the rest of its family, flying in from the finger, or takes it
    /// away if it is the chosen one. Returns whether it is chosen now.
    bool toggle(const CardOptions& options, int item, Vec2 finger);

    void showPhoto(Ptr<Texture> picture);
    void showSignature(Ptr<Sprite> sheet);
    void removeSignature();
    void showTicks(const CardChecklist::PerRow<bool>& ticked);

    /// Everything but the photo.
    void wipe();

    const Ptr<Sprite> photoFrame;
    const Ptr<Sprite> signArea;

private:
    struct Layout;
    static Layout layoutInOurLanguage();

    void addLabels(const Layout& layout);
    void addList(const Layout& layout);
    Sprite& pictureOf(const CardOptions& options, int item);

    const Ptr<Sprite> postcard;
    Ptr<Sprite> photo;
    Ptr<Sprite> signature;
    std::vector<Ptr<Node>> takeLabels;
    CardChecklist::PerRow<Ptr<Sprite>> cardTicks;
    std::map<CardFamily, std::vector<Ptr<Sprite>>> pictures;  ///< Counted from 0; null until first chosen.
    std::map<CardFamily, int> chosen;                         ///< Counted from 1; 0 for none.
};

}  // namespace lullamoor
