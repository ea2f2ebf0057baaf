// The engine's natives, as the phone host declares them.
package com.quorvendale.engine;

public class EngineRenderer {
    public static native void nativeSetPaths(String assetsDir, String writableDir);
    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);
    public static native boolean nativeKeyDown(int keyCode);
    public static native boolean nativeScreenshot(String pngPath);
}
