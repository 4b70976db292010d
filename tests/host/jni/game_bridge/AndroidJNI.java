package org.lullamoor.game_bridge;

public final class AndroidJNI {
    public static native void ScaleMyView(String percent);
    public static native void CamaraCallback();
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
}
