// One ordered list of every call the game makes into Java.
package com.quorvendale.engine;

import java.util.ArrayList;
import java.util.List;

public class Recorder {
    private static final List<String> calls = new ArrayList<>();

    public static void add(String call) {
        synchronized (calls) {
            calls.add(call);
        }
    }

    public static List<String> calls() {
        synchronized (calls) {
            return new ArrayList<>(calls);
        }
    }
}
