package com.tarvo.hall;

import java.util.StringJoiner;

/** The calls that the library has made into the stand-in classes, one a line. */
public final class Journal {
    private static final StringBuffer LINES = new StringBuffer();

    /** Notes the calling method with its arguments. */
    public static void note(Object... arguments) {
        StringJoiner line = new StringJoiner(" ", "", "\n");
        line.add(new Throwable().getStackTrace()[1].getMethodName());
        for (Object argument : arguments)
            line.add(String.valueOf(argument));
        LINES.append(line);
    }

    public static String take() {
        String lines = LINES.toString();
        LINES.setLength(0);
        return lines;
    }
}
