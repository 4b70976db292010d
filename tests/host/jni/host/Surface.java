package org.lullamoor.host;

/** An OpenGL ES 2 surface in memory, current on the thread that creates it. */
public final class Surface {
    public static native void create(int width, int height);
    public static native void destroy();
    public static native int countColours();
}
