// The natives of com.quorvendale.bridge.AndroidJNI: the host's entry points,
// callable from any Java thread (the game hands them to its main thread).
#include <jni.h>

#include "HostEntryPoints.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_quorvendale_bridge_AndroidJNI_ScaleMyView(JNIEnv* env, jclass, jstring text) {
    if (!text) {
        Host_ScaleMyView(nullptr);
        return;
    }
    const char* chars = env->GetStringUTFChars(text, nullptr);
    Host_ScaleMyView(chars);
    if (chars) env->ReleaseStringUTFChars(text, chars);
}

JNIEXPORT void JNICALL Java_com_quorvendale_bridge_AndroidJNI_isAdColonyAdAvailable(JNIEnv*, jclass) {
    Host_isAdColonyAdAvailable();
}

JNIEXPORT void JNICALL Java_com_quorvendale_bridge_AndroidJNI_AdColonyVideoShown(JNIEnv*, jclass) {
    Host_AdColonyVideoShown();
}

}  // extern "C"
