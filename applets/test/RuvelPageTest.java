import java.nio.charset.StandardCharsets;

/** The viewer's reading of our pages. */
public class RuvelPageTest
{
    static final String CRLF = "\r\n";

    /**
     * The page the editor writes for two frames a.gif and b.jpg, delays 100 and 300, at (10, 10).
     */
    static final String EXAMPLE =
        String.join(
            CRLF, "<html>", "<applet code=RImageAnim.class id=RImageAnim",
            "width = 150 height = 100", "align = \"top\" hspace = \"0\" vspace = \"0\">",
            "<Param name = \"ADuration\" Value = \"CONTINUOUS\">",
            "<Param name = \"TotalImages\" Value = \"2\">",
            "<Param name = \"Image1\" Value = \"Image\\Image1.gif\">",
            "<Param name = \"Image2\" Value = \"Image\\Image2.jpg\">",
            "<Param name = \"Delay1\" Value = \"100\">",
            "<Param name = \"Delay2\" Value = \"300\">", "<Param name = \"XPos1\" Value = \"10\">",
            "<Param name = \"XPos2\" Value = \"10\">", "<Param name = \"YPos1\" Value = \"10\">",
            "<Param name = \"YPos2\" Value = \"10\">", "</applet>", "</body>", "</html>") +
        CRLF;

    public static void main(String[] args)
    {
        Check.run("the worked example", RuvelPageTest::example);
        Check.run("applet tag defaults", RuvelPageTest::tagDefaults);
        Check.run("body colours", RuvelPageTest::body);
        Check.run("escaped values", RuvelPageTest::escapes);
        Check.run("parameters belong to the applet", RuvelPageTest::scope);
        Check.run("page encodings", RuvelPageTest::encodings);
        Check.finish("RuvelPageTest");
    }

    static void example()
    {
        RuvelPage page = RuvelPage.parse(EXAMPLE);
        Check.equal("RImageAnim", page.className(), "class");
        Check.equal("RImageAnim", page.id, "id");
        Check.equal("150 100 0 0",
                    page.width + " " + page.height + " " + page.hspace + " " + page.vspace,
                    "size and spacing");
        Check.equal(
            "{aduration=CONTINUOUS, totalimages=2, image1=Image\\Image1.gif, image2=Image\\Image2.jpg, delay1=100, "
                + "delay2=300, xpos1=10, xpos2=10, ypos1=10, ypos2=10}",
            page.parameters.toString(), "every parameter in order, backslashes kept");
        Check.equal("300", page.parameter("Delay2"), "names without regard to case");
        Check.equal(null, page.parameter("Sound1"), "a missing parameter");
        Check.equal(null, page.bgcolor, "no body colour");
        Check.equal(null, page.background, "no background image");
    }

    static void tagDefaults()
    {
        String[][] cases = {
            // applet tag, expected "class width height hspace vspace"
            {"<applet code=RTextAnim.class id=RTextAnim\r\nwidth = 150 height = 100 \r\nalign = \"\" hspace = \"0\" vspace = \"0\">",
             "RTextAnim 150 100 0 0"},
            {"<applet code=RTextAnim.class id=RTextAnim>", "RTextAnim 150 100 0 0"},
            {"<applet code=RImageAnim.class width = 320 height = 240 hspace = \"8\" vspace = \"4\">",
             "RImageAnim 320 240 8 4"},
            {"<applet code=\"RImageAnim.class\" width = abc height = 0 hspace = \"x\">",
             "RImageAnim 150 100 0 0"},
            {"<APPLET CODE=RImageAnim.class WIDTH=99 HEIGHT=77>", "RImageAnim 99 77 0 0"},
        };
        for (String[] row : cases) {
            RuvelPage page =
                RuvelPage.parse("<html>\r\n" + row[0] + "\r\n</applet>\r\n</body>\r\n</html>\r\n");
            Check.equal(row[1],
                        page.className() + " " + page.width + " " + page.height + " " +
                            page.hspace + " " + page.vspace,
                        row[0]);
        }
        Check.equal(null, RuvelPage.parse("<html><body></body></html>").code,
                    "a page without an applet");
    }

    static void body()
    {
        String[][] cases = {
            // body opening as the editor writes it, expected "background colour"
            {"<body\r\nbgcolor=\"#FF8000\">", "null FF8000"},
            {"<body\r\nbackground=\"Image\\PBImage.gif\"\r\nbgcolor=\"#\">",
             "Image\\PBImage.gif null"},
            {"<body\r\nbackground=\"Image\\PBImage.jpg\"\r\nbgcolor=\"#00c0ff\">",
             "Image\\PBImage.jpg 00C0FF"},
            {"<body bgcolor=\"red\">", "null null"},
        };
        for (String[] row : cases) {
            RuvelPage page = RuvelPage.parse("<html>\r\n" + row[0] + "\r\n" +
                                             EXAMPLE.substring(EXAMPLE.indexOf("<applet")));
            String color = page.bgcolor == null ? "null" : Check.hex(page.bgcolor);
            Check.equal(row[1], page.background + " " + color, row[0]);
            Check.equal("2", page.parameter("TotalImages"), "the applet after " + row[0]);
        }
    }

    static void escapes()
    {
        String[][] cases = {
            {"Tom &amp; &quot;Jerry&quot; &lt;3&gt;", "Tom & \"Jerry\" <3>"},
            {"&amp;lt;", "&lt;"},
            {"&#65;&#x42;&#X43;", "ABC"},
            {"it&apos;s", "it's"},
            {"a & b &unknown; &#;", "a & b &unknown; &#;"},
            {"C:\\Images\\", "C:\\Images\\"},
            {"", ""},
        };
        for (String[] row : cases) {
            Check.equal(row[1], RuvelPage.decode(row[0]), "decode " + row[0]);
            RuvelPage page = RuvelPage.parse(
                "<applet code=RTextAnim.class>\r\n<Param name = \"Text\" Value = \"" + row[0] +
                "\">\r\n</applet>");
            Check.equal(row[1], page.parameter("Text"), "parameter value " + row[0]);
        }
        RuvelPage page = RuvelPage.parse(
            "<applet code=RTextAnim.class>\r\n<Param name = \"Link\" Value = \"a>b.html\">\r\n"
            + "<Param name = \"Text\" Value = \"after\">\r\n</applet>");
        Check.equal("a>b.html after", page.parameter("Link") + " " + page.parameter("Text"),
                    "'>' inside a quoted value");
    }

    static void scope()
    {
        RuvelPage page = RuvelPage.parse(
            String.join(CRLF, "<Param name = \"Text\" Value = \"before\">",
                        "<applet code=RTextAnim.class id=RTextAnim", "width = 150 height = 100",
                        "align = \"top\" hspace = \"0\" vspace = \"0\">",
                        "<Param name = \"Text\" Value = \"first\">",
                        "<Param name = \"TEXT\" Value = \"second\">", "<Param name = \"Delay\">",
                        "</applet>", "<Param name = \"Music\" Value = \"after\">"));
        Check.equal("first", page.parameter("Text"),
                    "the first of two equal names, inside the applet");
        Check.equal(null, page.parameter("Delay"), "a parameter without a value");
        Check.equal(null, page.parameter("Music"), "after the applet");
    }

    static void encodings()
    {
        Check.equal("caf\u00e9", RuvelPage.decodeText("caf\u00e9".getBytes(StandardCharsets.UTF_8)),
                    "UTF-8");
        Check.equal("caf\u00e9 \u20ac",
                    RuvelPage.decodeText(new byte[] {'c', 'a', 'f', (byte)0xE9, ' ', (byte)0x80}),
                    "an 8-bit Windows page");
    }
}
