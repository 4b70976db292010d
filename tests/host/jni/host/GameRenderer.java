package org.lullamoor.host;

public final class GameRenderer {
    public static final int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3;

    public static native void open(String assetFolder, String dataFolder, boolean verbose);
    public static native void surfaceCreated(int width, int height);
    public static native void surfaceChanged(int width, int height);
    public static native void drawFrame(double seconds);
    public static native void pause();
    public static native void resume();
    public static native void touch(int phase, int[] ids, float[] xs, float[] ys);
    public static native void backKey();
}
