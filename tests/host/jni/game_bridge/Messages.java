package org.lullamoor.game_bridge;

public final class Messages {
    public static native void send(String json);
}
