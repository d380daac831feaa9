package com.tarvo.hall;

/** Stands in for the activity's analytics. It lacks failLevel, as an older host might. */
public final class Analytics {
    public static String deviceId() { return "device-7"; }
    public static void reportError(String event, String text) { Journal.note(event, text); }
    public static void beginLevel(String name) { Journal.note(name); }
    public static void completeLevel(String name) { Journal.note(name); }
}
