package org.lullamoor.host;

public class BaseActivity {
    public static void showInterstitialAd() {
        note("showInterstitialAd");
    }

    /** Goes where the game's log goes, so that the two keep their order. */
    protected static void note(String text) {
        System.err.println("java: " + text);
    }
}
