// Stand-in for the engine's activity class: records adverts and message boxes.
package com.quorvendale.engine;

public class EngineActivity {
    public static void showInterstitialAd() { Recorder.add("showInterstitialAd"); }

    public static void showMessageBox(String title, String text) {
        Recorder.add("messagebox " + title + " | " + text + " on " + Thread.currentThread().getName());
    }
}
