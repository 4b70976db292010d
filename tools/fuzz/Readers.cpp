// Feeds libFuzzer's bytes to one of the engine's readers, named by LULLAMOOR_READER, and then uses the
// result.

#include <cstdlib>
#include <fstream>

#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/support/EmptyApplication.h"
#include "tests/support/HeadlessHost.h"

namespace lullamoor {
namespace {

using namespace engine;

constexpr const char* kSkeleton = R"({"bones": [{"name": "root"}],
    "slots": [{"name": "s", "bone": "root", "attachment": "a",
               "attachments": {"a": {"region": "head", "width": 9, "height": 9}}}]})";

class Rig {
public:
    // The two whole files are the partners of the fuzzed one: fuzzed JSON is read with
    // whole.atlas, a fuzzed atlas with whole.json. They fit together because the atlas names the
    // region "head" that the skeleton's attachment asks for.
    Rig() {
        host.runtime();
        write("whole.json", kSkeleton);
        write("whole.atlas", "page.png\n0 0 4 4 head\n");
    }

    void read(std::string_view reader, std::string_view bytes) {
        if (reader == "emitter") return show(std::make_shared<ParticleEmitter>(write("fuzzed", bytes)));
        if (reader == "skeleton") return animate(write("fuzzed", bytes), "whole.atlas");
        if (reader == "atlas") return animate("whole.json", write("fuzzed", bytes));
        if (reader == "settings") return useSettings(bytes);
        if (reader == "message") return deliver(bytes);
        // A name that matches none of the readers ends the process at the first input.
        std::abort();
    }

private:
    // Reuses the same file for each input. The temporary stream closes at the end of its
    // statement, so the bytes are written out before a reader opens the name.
    std::string write(const std::string& name, std::string_view bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return name;
    }

    // The rig outlives the input, so the node leaves the scene and the events are dropped once it
    // has been updated, measured and drawn.
    void show(const Ptr<Node>& node) {
        director().runningScene()->addChild(node);
        host.wait(0.1);
        node->boundingBox();
        renderer().drawFrame({1024, 768}, {8, 8}, [&] { node->visit(renderer()); });
        node->removeFromParent();
        textureCache().releaseUnused();
        host.forgetEvents();
    }

    void animate(const std::string& json, const std::string& atlas) {
        const auto skeleton = std::make_shared<Skeleton>(json, atlas);
        // kSkeleton defines no animations, so under the atlas reader both calls ask for a missing
        // one; only fuzzed JSON can supply "Ideal".
        skeleton->queue("Ideal");
        skeleton->queue("Ideal", true);
        skeleton->setTimeScale(7);
        show(skeleton);
    }

    void useSettings(std::string_view bytes) {
        Settings store(folder / write("fuzzed", bytes));
        store.setInt("levelNoSeq", store.getBool("IsLocalAppLanguage") ? store.getInt("levelNoSeq") : 1);
        // Reads as a float the key that was just stored as an int, which takes the store through a
        // change of type.
        store.setFloat("Scale_Ratio", store.getFloat("levelNoSeq"));
        store.flush();
        std::filesystem::remove(folder / "fuzzed.unreadable");
        host.forgetEvents();
    }

    void deliver(std::string_view bytes) {
        const auto target = std::make_shared<Node>();
        // Has to come before addHandler, or it would remove the new handler too.
        messageBridge().removeGroup("group");
        const auto kept = messageBridge().addHandler("group", "name", *target, [](const std::string&) {});
        messageBridge().receive(bytes);
        show(target);
    }

    // Must stay above host: members are built in order of declaration and host's initialiser uses
    // the folder's path. Destruction runs the other way, so the folder outlasts the host.
    TemporaryFolder folder;
    HeadlessHost host{{.assetFolder = folder.path(), .application = EmptyApplication::make}};
};

}  // namespace
}  // namespace lullamoor

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    // Built on the first input and kept for all later ones.
    static lullamoor::Rig rig;
    const char* reader = std::getenv("LULLAMOOR_READER");
    rig.read(reader ? reader : "", {bytes, size});
    return 0;
}
