#pragma once

#include <map>

#include "Classes/craft/InvitationCard.h"
#include "Classes/craft/SignaturePad.h"
#include "Classes/kit/LevelFrame.h"
#include "engine/ui/ScrollView.h"

namespace lullamoor {

/// Level 8: the child decorates an invitation. With a title, a message and her signature it can be sent.
class INVITEVIEW : public LevelFrame, public SceneFactories<INVITEVIEW> {
public:
    INVITEVIEW();

protected:
    void touchesBegan(const Touches& touches) override;
    void touchesMoved(const Touches& touches) override;
    void touchesEnded(const Touches& touches) override;

private:
    Button::Callback toMenuAction();
    Ptr<Button> addCardButton(const char* picture, int tag, Vec2 position);
    Ptr<ScrollView> addColumn(Vec2 corner, const Menu::Buttons& buttons, float spacing, float menuY,
                              float lengthInButtons);
    void addCategories();
    void CreateAllScroll();
    void hideAllScroll();

    void Menu_Action(Button& button);
    void useTool(Button& button);
    void openColumn(const CardOptions& options, Button& category);
    void choose(const CardOptions& options, Button& thumbnail);
    void RanDomeSound();
    void particle_toolcomplete(CardSparkle sparkle);

    /// The pad is asked too, because a timer set before it opened may clear `busy` under the child's pen.
    bool isBusy() const { return busy || pad->isOpen(); }
    void stayBusy(float seconds);
    void ActionFinished();

    void popupOpened();
    void popupClosed();
    void openPad(Node& tapped);
    void usePadButton(int tag);
    void openChecklist();
    void closeChecklist();

    void askForPhoto(const char* logLine);
    void Start_Schedule();
    void GetPhoto();

    void RightOpasityTrue();
    void ResetMethod();
    void sendCard();
    void levelCmptPartcle();
    void NavigationTOlevelscreen();

    const Ptr<InvitationCard> cardLayer;
    const Ptr<Button> deleteButton;
    const Ptr<Button> doneButton;
    const Ptr<Node> toolbox;  ///< The panel on the left, with all its columns.
    std::map<CardFamily, Ptr<ScrollView>> optionScrolls;
    std::map<CardSparkle, Ptr<ParticleEmitter>> sparkles;
    Ptr<CardChecklist> checklist;
    Ptr<SignaturePad> pad;

    Vec2 lastTouch{0, 0};
    bool busy = false;
    bool praiseFonts = true;
    bool titleDone = false;
    bool messageDone = false;
    bool signatureDone = false;
    bool doneLit = false;
    bool sent = false;
};

}  // namespace lullamoor
