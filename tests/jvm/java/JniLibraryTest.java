// Drives libbrindlewup_jni from a real JVM the way the phone host does: the
// surface hand-over, frames, a tap, the back key, a screenshot, a lost
// surface, and the bridge entry points and the folders from other threads,
// also while frames run.
// Exit status 0 when every check holds.
import com.quorvendale.bridge.AndroidJNI;
import com.quorvendale.engine.EngineRenderer;
import com.quorvendale.engine.Recorder;
import java.io.File;
import java.io.FileInputStream;
import java.nio.file.Files;
import java.util.List;

public class JniLibraryTest {
    private static int failures = 0;

    private static void check(boolean ok, String what) {
        if (!ok) {
            failures++;
            System.out.println("FAIL: " + what + "; host calls so far: " + Recorder.calls());
        }
    }

    private static void frames(int n) throws InterruptedException {
        for (int i = 0; i < n; i++) {
            EngineRenderer.nativeRender();
            Thread.sleep(5);
        }
    }

    private static int count(String call) {
        int n = 0;
        for (String c : Recorder.calls()) if (c.equals(call)) n++;
        return n;
    }

    private static boolean isPng(File file) throws Exception {
        byte[] head = new byte[8];
        try (FileInputStream in = new FileInputStream(file)) {
            if (in.read(head) != 8) return false;
        }
        return (head[0] & 0xff) == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G';
    }

    // nativeSetPaths from two host threads at once, `calls` times each; the
    // engine's thread renders `frames` frames meanwhile.
    private static void setPathsFromTwoThreads(String assets, String writable, int calls, boolean render)
            throws InterruptedException {
        Runnable hammer = () -> {
            for (int i = 0; i < calls; i++) {
                EngineRenderer.nativeSetPaths(assets, writable);
                EngineRenderer.nativeSetPaths(i % 2 == 0 ? "" : assets, i % 3 == 0 ? null : writable);
            }
        };
        Thread a = new Thread(hammer, "paths-a"), b = new Thread(hammer, "paths-b");
        a.start();
        b.start();
        while (render && (a.isAlive() || b.isAlive())) frames(1);
        a.join();
        b.join();
    }

    public static void main(String[] args) throws Exception {
        String library = args[0], assets = args[1];
        File temp = new File(args[2]);
        System.load(library);

        // The folders from two host threads at once, before the first surface.
        setPathsFromTwoThreads(assets, temp.getPath(), 500, false);
        EngineRenderer.nativeInit(640, 960);
        frames(3);
        check(Recorder.calls().equals(List.of("hideMore")), "the splash hides the more button when built");

        // The host's entry points from another thread while frames render.
        Thread host = new Thread(() -> {
            AndroidJNI.ScaleMyView("91");
            AndroidJNI.ScaleMyView(null);
            AndroidJNI.ScaleMyView("abc");
            AndroidJNI.isAdColonyAdAvailable();
            AndroidJNI.AdColonyVideoShown();
        }, "host-thread");
        host.start();
        while (host.isAlive()) frames(1);
        host.join();
        frames(3);
        String main = Thread.currentThread().getName();
        check(count("messagebox AdColony ad Available | AdColony ad Available on " + main) == 1,
              "isAdColonyAdAvailable shows its message box once, on the engine's thread");
        check(count("messagebox AdColony Video Compelte | AdColony Video Compelte on " + main) == 1,
              "AdColonyVideoShown shows its message box once, on the engine's thread");
        String settings = new String(Files.readAllBytes(new File(temp, "settings").toPath()), "UTF-8");
        check(settings.contains("\nisAdColonyAdAvailable=0\n"), "the stored flag ends false: " + settings);

        // And again while frames run: they reach the engine's thread between frames.
        setPathsFromTwoThreads(assets, temp.getPath(), 500, true);
        frames(2);
        EngineRenderer.nativeSetPaths(null, null);  // nothing new: the folders stand
        AndroidJNI.isAdColonyAdAvailable();
        frames(2);
        settings = new String(Files.readAllBytes(new File(temp, "settings").toPath()), "UTF-8");
        check(settings.contains("\nisAdColonyAdAvailable=1\n"), "the settings file stays where it was given: " + settings);
        AndroidJNI.AdColonyVideoShown();
        frames(2);

        // The back key on the splash asks the host for its instance.
        check(EngineRenderer.nativeKeyDown(4), "the back key is handled");
        check(count("getInstance") == 1, "the back key calls getInstance");
        check(!EngineRenderer.nativeKeyDown(82), "other keys are not handled");

        File splash = new File(temp, "splash.png");
        check(EngineRenderer.nativeScreenshot(splash.getPath()), "a screenshot of the splash is written");
        check(splash.length() > 0 && isPng(splash), "the splash screenshot is a PNG file");

        // A tap on the play picture (design 398, 236 on a 640 x 960 frame) opens the home scene.
        EngineRenderer.nativeTouchesBegin(0, 332f, 739f);
        frames(1);
        EngineRenderer.nativeTouchesMove(new int[] {0}, new float[] {333f}, new float[] {739f});
        EngineRenderer.nativeTouchesEnd(0, 333f, 739f);
        frames(3);
        check(count("mainScreenTrue") == 1, "the home scene tells the host it is showing (the stand-in throws)");

        // Odd input is ignored, not fatal.
        EngineRenderer.nativeTouchesMove(null, null, null);
        EngineRenderer.nativeTouchesBegin(5, Float.NaN, Float.POSITIVE_INFINITY);
        EngineRenderer.nativeTouchesMove(new int[] {5}, new float[] {1e30f}, new float[] {-1e30f});
        EngineRenderer.nativeTouchesEnd(5, Float.NEGATIVE_INFINITY, Float.NaN);
        frames(1);
        EngineRenderer.nativeTouchesCancel(new int[] {1, 2}, new float[] {1f}, new float[] {1f, 2f});
        check(!EngineRenderer.nativeScreenshot(null), "a screenshot without a path fails");

        // Background and back, then a lost surface handed over again.
        EngineRenderer.nativeOnPause();
        frames(2);
        EngineRenderer.nativeOnResume();
        frames(2);
        EngineRenderer.nativeInit(640, 960);
        frames(3);
        File again = new File(temp, "after-lost-surface.png");
        check(EngineRenderer.nativeScreenshot(again.getPath()) && isPng(again), "frames draw after a lost surface");
        check(count("hideMore") == 1, "a lost surface rebuilds no scene");
        check(EngineRenderer.nativeKeyDown(4), "the home scene takes the back key");
        check(count("getInstance") == 2, "the home scene's back key calls getInstance");

        // Lifecycle calls and the back key from another thread reach the engine's thread at its next frame.
        Thread ui = new Thread(() -> {
            EngineRenderer.nativeOnPause();
            EngineRenderer.nativeOnResume();
            check(EngineRenderer.nativeKeyDown(4), "the back key from another thread counts as handled");
        }, "ui-thread");
        ui.start();
        while (ui.isAlive()) frames(1);
        ui.join();
        frames(2);
        check(count("getInstance") == 3, "the back key from another thread reaches the scene");

        System.out.println("host calls: " + Recorder.calls());
        if (failures > 0) {
            System.out.println(failures + " check(s) failed");
            System.exit(1);
        }
        System.out.println("JNI library test passed");
    }
}
