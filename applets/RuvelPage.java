import java.io.IOException;
import java.net.IDN;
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
 * An applet page as the viewer needs it: the applet tag (code, size, alignment, spacing), the
 * parameters inside it and the body's background; where a browser places the applet on the page;
 * and links written as a browser sends them. Attribute and parameter names are matched without
 * regard to case, as in HTML, and values have their character references decoded.
 */
final class RuvelPage
{
    static final int DEFAULT_WIDTH = 150;
    static final int DEFAULT_HEIGHT = 100;
    /** The body's margin in browsers, on every side. */
    static final int BODY_MARGIN = 8;
    /** The only applets the viewer runs: Ruvel's own, from the viewer's installation. */
    static final String[] OWN_APPLETS = {"RImageAnim", "RTextAnim"};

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
    /** The align attribute in lower case, blanks removed; empty when the tag has none. */
    String align = "";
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
        align = attributes.getOrDefault("align", "").trim().toLowerCase(Locale.ROOT);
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

    /**
     * The applet's class when the code names one of Ruvel's own applets (RImageAnim.class or
     * RImageAnim, RTextAnim.class or RTextAnim), else null: any other class, and any code
     * naming a path or a package, is not run.
     */
    String ownApplet()
    {
        String name = className();
        for (String own : OWN_APPLETS)
            if (own.equals(name))
                return own;
        return null;
    }

    // Layout as a browser does it
    //
    // Our pages hold the applet alone in the body, without a document type, so browsers lay them
    // out in quirks mode: the line holding only the applet is exactly as high as the applet with
    // its vertical space, whatever its vertical alignment. So every alignment but "right" puts the
    // applet at the body's top left corner; "right" floats it to the right margin. Horizontal and
    // vertical space surround the applet on both sides.

    /** The applet's left edge on a page shown `viewportWidth` pixels wide. */
    int appletX(int viewportWidth)
    {
        int left = BODY_MARGIN + hspace;
        if (!align.equals("right"))
            return left;
        return Math.max(left, viewportWidth - BODY_MARGIN - hspace - width);
    }

    int appletY() { return BODY_MARGIN + vspace; }

    /** The width the page needs to show the applet whole, margins and spacing included. */
    int pageWidth() { return width + 2 * (BODY_MARGIN + hspace); }

    int pageHeight() { return height + 2 * (BODY_MARGIN + vspace); }

    // Links as a browser sends them

    private static final Pattern SCHEME = Pattern.compile("^([A-Za-z][A-Za-z0-9+.-]*):");
    private static final Pattern ESCAPE = Pattern.compile("%[0-9A-Fa-f]{2}");
    /** Schemes whose addresses browsers read with a backslash as a slash. */
    private static final Pattern SPECIAL_SCHEME = Pattern.compile("(?i)https?|ftp|file|wss?");
    /** Characters a URI holds as they are outside the host; '%' and '#' are looked at apart. */
    private static final String URI_CHARACTERS =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?@!$&'()*+,;=";

    /**
     * An address as a browser sends it on: blanks around it, tabs and line breaks in it removed,
     * a backslash before the query read as a slash (web and file addresses), a host with non-ASCII
     * letters in its ASCII form, and every character a URI cannot hold (blanks, non-ASCII letters
     * as UTF-8, quotation marks, angle brackets, a second '#', a '%' that starts no escape)
     * percent-encoded. Escapes already there are kept, so nothing is encoded twice.
     */
    static String browserAddress(String address)
    {
        String text =
            address.replaceAll("[\\t\\n\\r]", "").replaceAll("^[\\x00-\\x20]+|[\\x00-\\x20]+$", "");
        Matcher scheme = SCHEME.matcher(text);
        boolean hasScheme = scheme.find();
        int end = firstOf(text, "?#", 0);
        if (!hasScheme || SPECIAL_SCHEME.matcher(scheme.group(1)).matches())
            text = text.substring(0, end).replace('\\', '/') + text.substring(end);

        // The authority follows "//" after the scheme and ends at the path, query or fragment.
        int authorityStart = -1;
        int authorityEnd = -1;
        int afterScheme = hasScheme ? scheme.end() : 0;
        if (hasScheme && text.startsWith("//", afterScheme)) {
            authorityStart = afterScheme + 2;
            authorityEnd = firstOf(text, "/?#", authorityStart);
            String authority = asciiHost(text.substring(authorityStart, authorityEnd));
            text = text.substring(0, authorityStart) + authority + text.substring(authorityEnd);
            authorityEnd = authorityStart + authority.length();
        } else if (hasScheme && scheme.group(1).equalsIgnoreCase("file") &&
                   text.startsWith("/", afterScheme)) {
            // file:/path as Java writes it; browsers and desktops know it as file:///path.
            text = text.substring(0, afterScheme) + "//" + text.substring(afterScheme);
        }

        StringBuilder out = new StringBuilder();
        boolean inFragment = false;
        for (int i = 0; i < text.length();) {
            int c = text.codePointAt(i);
            boolean keep;
            if (c == '%')
                keep = ESCAPE.matcher(text).region(i, text.length()).lookingAt();
            else if (c == '#')
                keep = !inFragment;
            else if (c == '[' || c == ']')
                keep = i >= authorityStart && i < authorityEnd; // an IPv6 host
            else
                keep = c < 128 && URI_CHARACTERS.indexOf(c) >= 0;
            if (c == '#')
                inFragment = true;
            if (keep)
                out.appendCodePoint(c);
            else
                for (byte b : new String(Character.toChars(c)).getBytes(StandardCharsets.UTF_8))
                    out.append('%').append(String.format("%02X", b & 0xFF));
            i += Character.charCount(c);
        }
        return out.toString();
    }

    private static int firstOf(String text, String characters, int from)
    {
        for (int i = from; i < text.length(); ++i)
            if (characters.indexOf(text.charAt(i)) >= 0)
                return i;
        return text.length();
    }

    /** [user@]host[:port] with a host of non-ASCII letters in its ASCII (punycode) form. */
    private static String asciiHost(String authority)
    {
        int at = authority.lastIndexOf('@');
        int colon = authority.lastIndexOf(':');
        if (colon < at || authority.indexOf(']', Math.max(at, 0)) > colon)
            colon = -1;
        int hostEnd = colon < 0 ? authority.length() : colon;
        String host = authority.substring(at + 1, hostEnd);
        if (host.chars().allMatch(c -> c < 128))
            return authority;
        try {
            return authority.substring(0, at + 1) + IDN.toASCII(host) +
                authority.substring(hostEnd);
        } catch (IllegalArgumentException e) {
            return authority; // not a valid name: its letters are percent-encoded instead
        }
    }

    /** A parameter by name, any case, or null. */
    String parameter(String name) { return parameters.get(name.toLowerCase(Locale.ROOT)); }
}
