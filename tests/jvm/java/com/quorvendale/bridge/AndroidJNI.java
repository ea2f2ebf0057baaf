// The host's bridge class: its entry points into the game.
package com.quorvendale.bridge;

public class AndroidJNI {
    public static native void ScaleMyView(String text);
    public static native void isAdColonyAdAvailable();
    public static native void AdColonyVideoShown();
}
