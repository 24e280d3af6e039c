import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.LinkedHashMap;
import java.util.Locale;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * An applet page as the viewer needs it: the applet tag (code, size, spacing), the parameters
 * inside it and the body's background. Attribute and parameter names are matched without regard
 * to case, as in HTML, and values have their character references decoded.
 */
final class RuvelPage
{
    static final int DEFAULT_WIDTH = 150;
    static final int DEFAULT_HEIGHT = 100;

    /** A start or end tag of interest, with its attribute text; quoted values may hold '>'. */
    private static final Pattern TAG = Pattern.compile(
        "<(/?applet|param|body)\\b((?:[^>\"']|\"[^\"]*\"|'[^']*')*)>", Pattern.CASE_INSENSITIVE);
    private static final Pattern ATTRIBUTE =
        Pattern.compile("([A-Za-z][\\w.:-]*)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))");
    private static final Pattern REFERENCE =
        Pattern.compile("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z]+);");
    private static final Pattern HEX_COLOR = Pattern.compile("#?([0-9a-fA-F]{6})");

    /** The code attribute as written (RImageAnim.class), or null when the page has no applet. */
    String code;
    String id;
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    int hspace;
    int vspace;
    /** Parameter values by lower-case name; the first of two equal names counts. */
    final Map<String, String> parameters = new LinkedHashMap<>();
    /** The body's background image reference, or null. */
    String background;
    /** The body's colour as Java RGB, or null when it has none that can be read. */
    Integer bgcolor;

    static RuvelPage read(Path file) throws IOException
    {
        return parse(decodeText(Files.readAllBytes(file)));
    }

    /** The page's text: UTF-8 when it is valid UTF-8, else an 8-bit Windows text. */
    static String decodeText(byte[] bytes)
    {
        try {
            return StandardCharsets.UTF_8.newDecoder()
                .onMalformedInput(CodingErrorAction.REPORT)
                .onUnmappableCharacter(CodingErrorAction.REPORT)
                .decode(ByteBuffer.wrap(bytes))
                .toString();
        } catch (CharacterCodingException e) {
            return new String(bytes, java.nio.charset.Charset.forName("windows-1252"));
        }
    }

    static RuvelPage parse(String html)
    {
        RuvelPage page = new RuvelPage();
        boolean inApplet = false;
        Matcher tag = TAG.matcher(html);
        while (tag.find()) {
            String name = tag.group(1).toLowerCase(Locale.ROOT);
            Map<String, String> attributes = attributes(tag.group(2));
            if (name.equals("applet") && page.code == null && !inApplet) {
                page.readAppletTag(attributes);
                inApplet = true;
            } else if (name.equals("/applet")) {
                inApplet = false;
            } else if (name.equals("param") && inApplet) {
                String key = attributes.get("name");
                String value = attributes.get("value");
                if (key != null && value != null)
                    page.parameters.putIfAbsent(key.toLowerCase(Locale.ROOT), value);
            } else if (name.equals("body")) {
                page.readBodyTag(attributes);
            }
        }
        return page;
    }

    private void readAppletTag(Map<String, String> attributes)
    {
        code = attributes.getOrDefault("code", "");
        id = attributes.get("id");
        if (id == null)
            id = attributes.get("name");
        width = number(attributes.get("width"), DEFAULT_WIDTH, 1);
        height = number(attributes.get("height"), DEFAULT_HEIGHT, 1);
        hspace = number(attributes.get("hspace"), 0, 0);
        vspace = number(attributes.get("vspace"), 0, 0);
    }

    private void readBodyTag(Map<String, String> attributes)
    {
        String image = attributes.get("background");
        if (image != null && !image.isEmpty())
            background = image;
        String color = attributes.get("bgcolor");
        Matcher hex = HEX_COLOR.matcher(color == null ? "" : color.trim());
        if (hex.matches())
            bgcolor = Integer.parseInt(hex.group(1), 16);
    }

    private static int number(String text, int def, int min)
    {
        if (text == null)
            return def;
        try {
            int value = Integer.parseInt(text.trim());
            return value < min ? def : value;
        } catch (NumberFormatException e) {
            return def;
        }
    }

    /** Attributes by lower-case name, values decoded; the first of two equal names counts. */
    static Map<String, String> attributes(String text)
    {
        Map<String, String> result = new LinkedHashMap<>();
        Matcher attribute = ATTRIBUTE.matcher(text);
        while (attribute.find()) {
            String value = attribute.group(2);
            if (value == null)
                value = attribute.group(3);
            if (value == null)
                value = attribute.group(4);
            result.putIfAbsent(attribute.group(1).toLowerCase(Locale.ROOT), decode(value));
        }
        return result;
    }

    /** Decodes &amp; &lt; &gt; &quot; &apos; and numeric references; others stay as written. */
    static String decode(String text)
    {
        if (text.indexOf('&') < 0)
            return text;
        StringBuffer out = new StringBuffer();
        Matcher reference = REFERENCE.matcher(text);
        while (reference.find())
            reference.appendReplacement(
                out, Matcher.quoteReplacement(character(reference.group(0), reference.group(1))));
        reference.appendTail(out);
        return out.toString();
    }

    private static String character(String whole, String name)
    {
        if (name.startsWith("#")) {
            boolean hex = name.length() > 1 && (name.charAt(1) == 'x' || name.charAt(1) == 'X');
            int code = Integer.parseInt(name.substring(hex ? 2 : 1), hex ? 16 : 10);
            return Character.isValidCodePoint(code) ? new String(Character.toChars(code)) : whole;
        }
        switch (name) {
        case "amp":
            return "&";
        case "lt":
            return "<";
        case "gt":
            return ">";
        case "quot":
            return "\"";
        case "apos":
            return "'";
        default:
            return whole;
        }
    }

    /** The Java class name of the code attribute: RImageAnim.class gives RImageAnim. */
    String className()
    {
        String name = code == null ? "" : code.trim();
        if (name.endsWith(".class"))
            name = name.substring(0, name.length() - ".class".length());
        return name.replace('/', '.').replace('\\', '.');
    }

    /** A parameter by name, any case, or null. */
    String parameter(String name) { return parameters.get(name.toLowerCase(Locale.ROOT)); }
}
