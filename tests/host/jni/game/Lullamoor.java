package org.lullamoor.game;

import org.lullamoor.game_bridge.AndroidJNI;
import org.lullamoor.game_bridge.Messages;
import org.lullamoor.host.BaseActivity;
import org.lullamoor.host.GameRenderer;
import org.lullamoor.host.Surface;

/**
 * A small host that acts out one story and notes what the game asks of it.
 * On purpose it has no hideMore, and its mainScreenFalse throws.
 */
public final class Lullamoor extends BaseActivity {
    private static final Lullamoor instance = new Lullamoor();

    public static Lullamoor showMore() {
        return noted("showMore");
    }

    public static Lullamoor mainScreenTrue() {
        return noted("mainScreenTrue");
    }

    public static Lullamoor mainScreenFalse() {
        note("mainScreenFalse");
        throw new IllegalStateException();
    }

    public static Lullamoor getInstance() {
        return noted("getInstance");
    }

    public static void call_multilang(String number) {
        note("call_multilang " + number);
    }

    /** Arguments: the story, the asset folder and the data folder. */
    public static void main(String[] arguments) throws InterruptedException {
        System.loadLibrary("lullamoor");
        System.loadLibrary("java-surface");
        Surface.create(256, 128);
        Runnable open = () -> GameRenderer.open(arguments[1], arguments[2], true);
        switch (arguments[0]) {
            case "tour" -> tour(open);
            case "callbacks" -> callbacks(open);
            default -> launch(open);
        }
        Surface.destroy();
    }

    private static void launch(Runnable open) {
        open.run();
        GameRenderer.surfaceCreated(256, 128);
    }

    private static void tour(Runnable open) {
        launch(open);
        GameRenderer.pause();
        play(3);
        note("resuming");
        GameRenderer.resume();
        play(5);

        Surface.create(128, 256);
        GameRenderer.surfaceCreated(1, 1);
        GameRenderer.surfaceChanged(128, 256);
        play(0.1);
        note(Surface.countColours() > 1000 ? "the picture is back" : "the picture is lost");

        // The play button.
        GameRenderer.touch(GameRenderer.BEGAN, new int[] {0}, new float[] {66}, new float[] {140});
        GameRenderer.touch(GameRenderer.ENDED, new int[] {0}, new float[] {66}, new float[] {140});
        for (int key = 0; key < 2; ++key) {
            play(5);
            GameRenderer.backKey();
        }
        play(0.1);
    }

    private static void callbacks(Runnable open) throws InterruptedException {
        // All of this comes too early, and some of it is nonsense.
        AndroidJNI.ScaleMyView(null);
        GameRenderer.drawFrame(1);
        GameRenderer.pause();
        GameRenderer.touch(9, null, null, null);
        GameRenderer.touch(GameRenderer.MOVED, new int[3], new float[1], new float[2]);
        launch(open);
        GameRenderer.drawFrame(Double.NaN);

        Thread other = new Thread(() -> {
            for (int percent = 1; percent <= 500; ++percent) AndroidJNI.ScaleMyView(" " + percent + "%");
            Messages.send("{\"calling_method_name\": \"nobody\", \"calling_method_params\": \"\uD83C\uDF19\"}");
            Messages.send("{");
            AndroidJNI.CamaraCallback();
            AndroidJNI.AdColonyVideoShown();
            AndroidJNI.isAdColonyAdAvailable();
        });
        other.start();
        while (other.isAlive()) play(0.1);
        other.join();
        play(0.1);
    }

    private static void play(double seconds) {
        for (long left = Math.round(seconds * 20); left > 0; --left) GameRenderer.drawFrame(0.05);
    }

    private static Lullamoor noted(String call) {
        note(call);
        return instance;
    }
}
