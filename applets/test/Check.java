import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.function.Function;

/**
 * A very small test harness: named test bodies, equality checks that report what differed, and
 * an exit status for CTest. A suite that ran no check fails, so an empty test never passes.
 */
final class Check
{
    private static int checks;
    private static final List<String> failures = new ArrayList<>();
    private static String test = "";

    private Check() {}

    interface Body
    {
        void run() throws Exception;
    }

    static void run(String name, Body body)
    {
        test = name;
        try {
            body.run();
        } catch (Throwable t) {
            failures.add(name + ": threw " + t);
            t.printStackTrace();
        }
    }

    static void equal(long expected, long actual, String what)
    {
        ++checks;
        if (expected != actual)
            failures.add(test + ": " + what + ": expected " + expected + ", got " + actual);
    }

    static void equal(Object expected, Object actual, String what)
    {
        ++checks;
        if (!Arrays.deepEquals(new Object[] {expected}, new Object[] {actual}))
            failures.add(test + ": " + what + ": expected " + show(expected) + ", got " +
                         show(actual));
    }

    static void rgb(int expected, int actual, String what)
    {
        ++checks;
        if (expected != actual)
            failures.add(test + ": " + what + ": expected colour " + hex(expected) + ", got " +
                         hex(actual));
    }

    static void isTrue(boolean condition, String what)
    {
        ++checks;
        if (!condition)
            failures.add(test + ": " + what);
    }

    static String hex(int rgb) { return String.format("%06X", rgb & 0xFFFFFF); }

    private static String show(Object value)
    {
        String text = Arrays.deepToString(new Object[] {value});
        return text.substring(1, text.length() - 1);
    }

    /**
     * Applet parameters from name, value pairs; a missing name gives null, as getParameter does.
     */
    static Function<String, String> params(String... namesAndValues)
    {
        Map<String, String> map = new HashMap<>();
        for (int i = 0; i + 1 < namesAndValues.length; i += 2)
            map.put(namesAndValues[i], namesAndValues[i + 1]);
        return map::get;
    }

    /** Prints the result and ends the program with the status CTest reads. */
    static void finish(String suite)
    {
        for (String failure : failures)
            System.out.println("FAIL " + failure);
        if (checks == 0)
            System.out.println("FAIL " + suite + ": no check ran");
        System.out.println(suite + ": " + checks + " checks, " + failures.size() + " failed");
        System.exit(failures.isEmpty() && checks > 0 ? 0 : 1);
    }
}
