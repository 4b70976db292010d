package org.lullamoor.host;

public final class Device {
    public static String getCurrentLanguage() {
        return "zh";
    }

    public static void showMessageBox(String title, String text) {
        System.err.println("java: box " + title + " / " + text + " on " + Thread.currentThread().getName());
    }
}
