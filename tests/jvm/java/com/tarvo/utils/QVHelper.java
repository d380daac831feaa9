package com.tarvo.utils;

import com.tarvo.hall.Journal;

/** Stands in for the host's helper class. */
public final class QVHelper {
    public static native void nativeDidPickImgFinish(String path);

    public static String clientVersion() { return "2.0 测试版😀"; }
    public static String getAndroidMachineID() { return null; }
    public static void pickImg() { Journal.note(); }
    public static void switchVibratorState(boolean on) { Journal.note(on); }
}
