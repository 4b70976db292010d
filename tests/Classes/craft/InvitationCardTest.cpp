/*
 * Plays the invitation card level and checks that what is picked, signed, ticked or photographed
 * shows on the card, and that only a finished card can be sent. Pictures are looked up by name,
 * while ink, tints and photos are judged by pixels of a screen shot. The camera is stood in for by
 * a file: a test leaves a photo in the writable directory and then calls the callback that the
 * Android side would make. Several tests touch things at awkward moments, such as two buttons at
 * once or a pad that is still opening.
 */
#include "tests/support/play/InvitationCard.h"

#include <fstream>

#include "Classes/kit/AndroidJNI.h"
#include "Classes/shell/Language.h"
#include "engine/image/Png.h"
#include "engine/log/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tests/support/GameTest.h"
#include "tests/support/play/PlayThroughs.h"

namespace lullamoor {
namespace {

using namespace engine;
using namespace invitation;

constexpr const char* kDelete = "INVITATION_BACK_Delete_Button.png";
constexpr const char* kTick = "INVITATION_DONT_Right.png";
constexpr const char* kCamera = "OpenCamaraFullScreen";
constexpr Vec2 kPhotoPoint{805, 553};
constexpr Vec2 kListPoint{850, 310};
// Surrounds the photo point and, while no photo is there, contains red lettering. Tests use the
// number of red pixels to tell whether a photo covers it.
constexpr Rect kPhotoWindow{740, 500, 130, 110};
constexpr Rect kSignatureLine{735, 155, 128, 38};
constexpr Pixel kGreen{0, 200, 0, 255};

// The limits are wide enough to take in lighter reds as well as pure red. It serves both for the
// signature's ink and for the lettering in the empty photo frame.
bool isRedInk(Pixel pixel) {
    return pixel.r > 240 && pixel.g < 110 && pixel.b < 110;
}

// Goes through the tree depth first, each node before its children and children in their own
// order. The test on languages relies on this order to match labels with rows. The pointers are
// borrowed from the scene and last only as long as it does.
void collectLabels(const Node& node, std::vector<const Label*>& labels) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) labels.push_back(label);
    for (const auto& child : node.children()) collectLabels(*child, labels);
}

class InvitationCardTest : public GameTest {
protected:
    void SetUp() override {
        player.openLevel(8);
        player.wait(2.6);
    }

    void tapAndWait(Vec2 point, double seconds = 0.6) {
        player.tap(point);
        player.wait(seconds);
    }

    // Takes a single shot and counts in that, so all pixels belong to the same moment. The right
    // and top edges are left out: an area 128 by 38 covers 4864 pixels.
    int redPixelsIn(const Rect& area) {
        const Image shot = player.shot();
        int count = 0;
        for (float y = area.y; y < area.top(); ++y) {
            for (float x = area.x; x < area.right(); ++x) count += isRedInk(pixelAt(shot, {x, y}));
        }
        return count;
    }

    std::string photoPath() { return data.path() + "/full_screen_photo.png"; }

    // Writes over any earlier photo. A failed assertion in here ends only this helper, and the
    // calling test runs on.
    void leavePhoto(int width, int height, Pixel colour) {
        Image photo(width, height);
        std::ranges::fill(photo.pixels, colour);
        ASSERT_TRUE(writePng(photoPath(), photo));
    }

    // The photo file has to be in its final state before this is called, because the callback
    // comes directly after the tap.
    void takePhoto() {
        player.tap(kPhotoPoint);
        AndroidJNI::CamaraCallback();
        player.wait(1.1);
    }

    long cameraCalls() { return std::ranges::count(player.events("host"), kCamera); }
};

TEST_F(InvitationCardTest, SendingTheCardUnlocksLevelNine) {
    playInvitationCard(player);
    EXPECT_EQ(player.storedLevel(), 9);
    EXPECT_EQ(Running_View, 9);
}

// Items are picked from the last to the first, so the far end of the scrolling panel is reached
// too. After each pick the picture before it, number item + 1, must be gone. The loop ends with
// item 1 on the card, and picking that again takes it away.
TEST_F(InvitationCardTest, EveryPictureCanBeScrolledToReplacesTheLastAndCanBeTakenAway) {
    const struct {
        Category category;
        int count;
        const char* picture;
    } families[]{{Titles, 8, "INVITATION_PANAL_TITLETEXT_Text_%d.png"},
                 {Textures, 8, "INVITATION_POSTCARD_TEXTURE_Texture_(%d).png"},
                 {Frames, 6, "INVITATION_POSTCARD_frame_%d.png"},
                 {Messages, 6, "INVITATION_Massage_%d.png"}};
    for (const auto& [category, count, picture] : families) {
        openCategory(player, category);
        for (int item = count; item >= 1; --item) {
            pick(player, category, item);
            EXPECT_TRUE(player.sees(formatted(picture, item))) << picture << item;
            EXPECT_FALSE(player.sees(formatted(picture, item + 1))) << picture << item;
        }
        pick(player, category, 1);
        EXPECT_FALSE(player.sees(formatted(picture, 1))) << picture;
    }
}

TEST_F(InvitationCardTest, EveryColourTintsTheCardAndASecondTapTakesItAway) {
    // The two seconds let the card settle before its colour is read at a single point.
    const auto paper = [&] {
        player.wait(2);
        return pixelAt(player.shot(), {450, 330});
    };
    const Pixel plain = paper();
    openCategory(player, Colours);
    for (int item = 7; item >= 1; --item) {
        pick(player, Colours, item);
        // Colour 4 is the one that leaves this point as it was, so the paper must equal the plain
        // card for it and differ for the other six.
        EXPECT_EQ(paper() == plain, item == 4) << item;
    }
    pick(player, Colours, 1);
    EXPECT_EQ(paper(), plain);
}

TEST_F(InvitationCardTest, TheSignatureShowsOnTheCardUntilDeleteLocksDoneAgain) {
    addWhatIsNeeded(player);
    player.wait(2);
    EXPECT_GT(redPixelsIn(kSignatureLine), 500);
    EXPECT_TRUE(readPng(data.path() + "/Image_Save.png"));
    EXPECT_EQ(player.find(kDone).opacity, 255);

    // Delete has to undo everything that made the card ready: the signature and message go and
    // Done is dimmed to 150. The tap on the dimmed button then gets the full five seconds to prove
    // that nothing is sent.
    tapAndWait(player.centreOf(kDelete));
    EXPECT_EQ(redPixelsIn(kSignatureLine), 0);
    EXPECT_FALSE(player.sees("INVITATION_Massage_1.png"));
    EXPECT_EQ(player.find(kDone).opacity, 150);
    tapAndWait(player.centreOf(kDone), 5);
    EXPECT_EQ(player.storedLevel(), 8);

    addWhatIsNeeded(player);
    tapAndWait(player.centreOf(kDone), 5);
    EXPECT_EQ(player.storedLevel(), 9);
}

TEST_F(InvitationCardTest, TicksReachTheCardWhenTheChecklistCloses) {
    tapAndWait(kListPoint);
    const auto boxes = player.findAll("INVITATION_DONT_Shape.png");
    ASSERT_EQ(boxes.size(), 8);
    // The first four boxes found are on the card and the next four in the popup, hence the 4. Row
    // 1 is tapped twice and ends unticked, so rows 0 and 3 keep their ticks. Finding only two
    // ticks also shows that none has reached the card yet.
    for (const int row : {0, 1, 3, 1}) player.tap(boxes[4 + row].box.centre());
    EXPECT_EQ(player.findAll(kTick).size(), 2);

    tapAndWait(player.centreOf(kChecklistClose));
    const auto ticks = player.findAll(kTick);
    ASSERT_EQ(ticks.size(), 2);
    EXPECT_LT(distanceBetween(ticks[0].box.centre(), {730, 315}), 1);
    EXPECT_LT(distanceBetween(ticks[1].box.centre(), {837, 291}), 1);
    EXPECT_EQ(player.timesHeard("6. sparkle for toys.mp3"), 1);

    // Opening the list again after Delete shows that the ticks are forgotten, not just hidden on
    // the card.
    tapAndWait(player.centreOf(kDelete));
    tapAndWait(kListPoint);
    EXPECT_FALSE(player.sees(kTick));
}

TEST_F(InvitationCardTest, TheLatestPhotoFillsTheFrameWhateverItsShape) {
    leavePhoto(640, 480, {0, 0, 200, 255});
    // Opening this category calls the camera by itself, so the first photo needs only the
    // callback, not a tap on the frame.
    openCategory(player, Photo);
    EXPECT_EQ(cameraCalls(), 1);
    AndroidJNI::CamaraCallback();
    player.wait(1.1);
    EXPECT_EQ(pixelAt(player.shot(), kPhotoPoint).b, 200);

    // A photo 30 wide and 900 high has to be enlarged until its narrow side fills the frame. The
    // points 90 to either side and 65 above and below would otherwise show what lies behind it.
    leavePhoto(30, 900, kGreen);
    takePhoto();
    const Image shot = player.shot();
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{-90, 0}, Vec2{90, 0}, Vec2{0, 65}, Vec2{0, -65}}) {
        EXPECT_EQ(pixelAt(shot, kPhotoPoint + offset), kGreen);
    }
    EXPECT_EQ(redPixelsIn(kPhotoWindow), 0);
    EXPECT_EQ(player.findAll("full_screen_photo.png").size(), 1);
}

TEST_F(InvitationCardTest, AnAbsentBrokenOrAbsurdPhotoIsNoPhoto) {
    // The lettering is counted while there is no photo, and must be there at all, or the
    // comparisons below would prove nothing.
    const int labels = redPixelsIn(kPhotoWindow);
    ASSERT_GT(labels, 0);
    // The mishaps run in order, and the one that does nothing must stay first, because the later
    // ones leave a file behind. They are no file, an empty file, plain text, a real picture cut
    // off after 100 bytes, and a complete picture 30000 pixels wide.
    const std::function<void()> mishaps[]{
        [] {},
        [&] { std::ofstream{photoPath()}; },
        [&] { std::ofstream(photoPath()) << "no picture"; },
        [&] {
            leavePhoto(640, 480, kGreen);
            std::filesystem::resize_file(photoPath(), 100);
        },
        [&] { leavePhoto(30000, 2, kGreen); },
    };
    for (const auto& mishap : mishaps) {
        mishap();
        takePhoto();
        EXPECT_EQ(redPixelsIn(kPhotoWindow), labels);
    }
}

TEST_F(InvitationCardTest, ThePadShieldsTheCardEvenWhenAnEarlierBusyTimeRunsOut) {
    // The tap on the panel starts a pause that is still running when the pad opens. The three taps
    // over the card take 1.8 seconds, time for that pause to end, and the pad must go on catching
    // touches by itself.
    scrollToAndTap(player, "INVITATION_PANALMAIN_7.png");
    openCategory(player, Signature);
    player.drag({400, 400}, {500, 400}, 0.2);
    for (const Vec2 overTheCard : {Vec2{710, 553}, Vec2{710, 222}, kListPoint}) tapAndWait(overTheCard);
    EXPECT_EQ(cameraCalls(), 0);
    EXPECT_FALSE(player.sees(kChecklistClose));
    EXPECT_TRUE(isRedInk(pixelAt(player.shot(), {400, 400})));
}

TEST_F(InvitationCardTest, APadAcceptedWhileItOpensCloses) {
    // Only a quarter of a second passes before the pad is accepted, so its opening is still under
    // way when it is told to close.
    tapAndWait(player.centreOf(kSignArea), 0.25);
    tapAndWait(player.centreOf(kPadAccept));
    EXPECT_FALSE(player.sees(kPad));
}

TEST_F(InvitationCardTest, DeleteAndDoneTogetherNeverSendAnEmptyCard) {
    addWhatIsNeeded(player);
    // The order of the two fingers decides. With Delete first, Done finds an empty card and
    // nothing is stored; with Done first, the card is on its way and Delete may no longer clear
    // it.
    player.down(player.centreOf(kDelete), player.centreOf(kDone));
    player.up();
    player.wait(5);
    EXPECT_EQ(player.storedLevel(), 8);

    addWhatIsNeeded(player);
    player.down(player.centreOf(kDone), player.centreOf(kDelete));
    player.up();
    player.wait(3.1);
    EXPECT_TRUE(player.sees("INVITATION_Massage_1.png"));
    EXPECT_EQ(player.storedLevel(), 9);
}

TEST_F(InvitationCardTest, NoLabelRunsIntoATickBoxInAnyLanguage) {
    for (int language = Chinese; language <= English; ++language) {
        // The labels get their words when the level is built, so each language needs the level
        // left and opened again after the change.
        player.back();
        LanguageID = language;
        player.openLevel(8);
        tapAndWait(kListPoint);
        const auto boxes = player.findAll("INVITATION_DONT_Shape.png");
        std::vector<const Label*> labels;
        collectLabels(*director().runningScene(), labels);
        // The words of the rows are told from all other labels by their pure blue colour. Eight
        // must remain, one for each tick box.
        std::erase_if(labels, [](const Label* label) { return label->color() != Color{0, 0, 255}; });
        ASSERT_EQ(labels.size(), 8);

        // The card's four rows come first, then the popup's.
        for (int row = 0; row < 8; ++row) {
            const Rect words = labels[row]->toWorld().apply(Rect::of(labels[row]->contentSize()));
            const float halfBox = row < 4 ? 12 : 24;
            EXPECT_GT(words.x, boxes[row].box.centre().x + halfBox) << language << " row " << row;
            // Rows stand in pairs: an even row must end before the box of its right-hand
            // neighbour, an odd one before x = 974. Row 4, for example, has to stop 24 short of
            // the centre of box 5.
            const float limit = row % 2 == 0 ? boxes[row + 1].box.centre().x - halfBox : 974;
            EXPECT_LT(words.right(), limit) << language << " row " << row;
        }
    }
}

}  // namespace
}  // namespace lullamoor
