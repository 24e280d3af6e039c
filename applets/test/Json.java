import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * A small JSON reader for the shared behaviour table: objects become LinkedHashMaps, arrays
 * ArrayLists, numbers Longs (or Doubles with a fraction or exponent), and null stays null.
 */
final class Json
{
    private final String text;
    private int at;

    private Json(String text) { this.text = text; }

    static Object parse(String text)
    {
        Json json = new Json(text);
        Object value = json.value();
        json.blanks();
        if (json.at != text.length())
            throw json.error("text after the value");
        return value;
    }

    private IllegalArgumentException error(String what)
    {
        int line = 1;
        for (int i = 0; i < at && i < text.length(); ++i)
            if (text.charAt(i) == '\n')
                ++line;
        return new IllegalArgumentException("JSON line " + line + ": " + what);
    }

    private void blanks()
    {
        while (at < text.length() && " \t\r\n".indexOf(text.charAt(at)) >= 0)
            ++at;
    }

    private char peek()
    {
        blanks();
        if (at >= text.length())
            throw error("unexpected end");
        return text.charAt(at);
    }

    private void expect(char c)
    {
        if (peek() != c)
            throw error("expected '" + c + "'");
        ++at;
    }

    private Object value()
    {
        char c = peek();
        switch (c) {
        case '{':
            return object();
        case '[':
            return array();
        case '"':
            return string();
        default:
            if (text.startsWith("true", at)) {
                at += 4;
                return Boolean.TRUE;
            }
            if (text.startsWith("false", at)) {
                at += 5;
                return Boolean.FALSE;
            }
            if (text.startsWith("null", at)) {
                at += 4;
                return null;
            }
            return number();
        }
    }

    private Map<String, Object> object()
    {
        Map<String, Object> result = new LinkedHashMap<>();
        expect('{');
        if (peek() == '}') {
            ++at;
            return result;
        }
        while (true) {
            String key = string();
            expect(':');
            if (result.containsKey(key))
                throw error("duplicate key " + key);
            result.put(key, value());
            if (peek() == ',') {
                ++at;
                continue;
            }
            expect('}');
            return result;
        }
    }

    private List<Object> array()
    {
        List<Object> result = new ArrayList<>();
        expect('[');
        if (peek() == ']') {
            ++at;
            return result;
        }
        while (true) {
            result.add(value());
            if (peek() == ',') {
                ++at;
                continue;
            }
            expect(']');
            return result;
        }
    }

    private String string()
    {
        expect('"');
        StringBuilder out = new StringBuilder();
        while (true) {
            if (at >= text.length())
                throw error("unterminated string");
            char c = text.charAt(at++);
            if (c == '"')
                return out.toString();
            if (c < 0x20)
                throw error("control character in a string");
            if (c != '\\') {
                out.append(c);
                continue;
            }
            char e = text.charAt(at++);
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out.append(e);
                break;
            case 'b':
                out.append('\b');
                break;
            case 'f':
                out.append('\f');
                break;
            case 'n':
                out.append('\n');
                break;
            case 'r':
                out.append('\r');
                break;
            case 't':
                out.append('\t');
                break;
            case 'u':
                out.append((char)Integer.parseInt(text.substring(at, at + 4), 16));
                at += 4;
                break;
            default:
                throw error("bad escape \\" + e);
            }
        }
    }

    private Object number()
    {
        int start = at;
        while (at < text.length() && "+-0123456789.eE".indexOf(text.charAt(at)) >= 0)
            ++at;
        String number = text.substring(start, at);
        if (number.isEmpty())
            throw error("unexpected character '" + text.charAt(at) + "'");
        if (number.matches("-?[0-9]+"))
            return Long.parseLong(number);
        return Double.parseDouble(number);
    }
}
