// Stand-in for the host activity: every static method records its call.
package com.morvanite.brindlewup;

import com.quorvendale.engine.Recorder;

public class Brindlewup {
    private static final Brindlewup instance = new Brindlewup();

    private static Brindlewup record(String name) {
        Recorder.add(name);
        return instance;
    }

    public static Brindlewup getInstance() { return record("getInstance"); }
    public static Brindlewup showMore() { return record("showMore"); }
    public static Brindlewup hideMore() { return record("hideMore"); }
    // Throws, as a faulty host might: the game must clear it and go on.
    public static Brindlewup mainScreenTrue() {
        record("mainScreenTrue");
        throw new IllegalStateException("host stand-in fails on purpose");
    }
    public static Brindlewup mainScreenFalse() { return record("mainScreenFalse"); }
}
