import java.io.*;
import java.util.*;

/* Properties: load and store through readers, writers and streams, the XML form (read and
 * written), list, defaults and names. */
public class PropertiesForms {
    static String sorted(Properties p) {
        return new TreeMap<Object, Object>(p).toString();
    }

    static void loadXml(String xml) {
        Properties p = new Properties();
        try {
            p.loadFromXML(new ByteArrayInputStream(xml.getBytes("UTF-8")));
            System.out.println("xml -> " + sorted(p));
        } catch (InvalidPropertiesFormatException e) {
            System.out.println("xml -> InvalidPropertiesFormatException");
        } catch (IOException e) {
            System.out.println("xml -> " + e.getClass().getName());
        }
    }

    public static void main(String[] args) throws Exception {
        String text = "# comment\n! another\n  a = 1\nb:2\nc 3\nd\\=e = f\\\n    g\nh=\\u00e9\\t\\n\n  \nempty=\nkey\\ with\\ blanks=v\n";
        Properties p = new Properties();
        p.load(new StringReader(text));
        System.out.println(sorted(p));
        Properties q = new Properties();
        q.load(new ByteArrayInputStream("x=\u00e9\ny=\\u20ac".getBytes("ISO-8859-1")));
        System.out.println(sorted(q));

        Properties one = new Properties();
        one.setProperty("key with=special:#!", " value\u00e9\u20ac\ttab ");
        StringWriter writer = new StringWriter();
        one.store(writer, "first line\nsecond \u20ac");
        String[] lines = writer.toString().split("\n");
        System.out.println(lines[0] + " | " + lines[1] + " | " + lines[3] + " | " + lines.length);
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        one.store(bytes, null);
        String[] latin = new String(bytes.toByteArray(), "ISO-8859-1").split("\n");
        System.out.println(latin[1] + " | " + latin.length);
        Properties back = new Properties();
        back.load(new ByteArrayInputStream(bytes.toByteArray()));
        System.out.println(back.equals(one));

        Properties xml = new Properties();
        xml.setProperty("k<&>\"", "v<&>\"'\u00e9\u20ac");
        ByteArrayOutputStream xmlBytes = new ByteArrayOutputStream();
        xml.storeToXML(xmlBytes, "note & <comment>");
        System.out.print(new String(xmlBytes.toByteArray(), "UTF-8"));
        ByteArrayOutputStream latinXml = new ByteArrayOutputStream();
        xml.storeToXML(latinXml, null, "ISO-8859-1");
        System.out.print(new String(latinXml.toByteArray(), "ISO-8859-1"));
        Properties xmlBack = new Properties();
        xmlBack.loadFromXML(new ByteArrayInputStream(xmlBytes.toByteArray()));
        Properties latinBack = new Properties();
        latinBack.loadFromXML(new ByteArrayInputStream(latinXml.toByteArray()));
        System.out.println(xmlBack.equals(xml) + " " + latinBack.equals(xml));

        String doctype = "<?xml version=\"1.0\"?><!DOCTYPE properties SYSTEM \"http://java.sun.com/dtd/properties.dtd\">";
        loadXml(doctype + "<properties><entry key=\"a\">1</entry><entry key=\"b\"/></properties>");
        loadXml(doctype + "<properties>\n <!-- c --> <comment>x</comment>\n<entry key='q'><![CDATA[<raw>]]>&#65;&#x42;</entry></properties>");
        loadXml("<properties><entry key=\"a\">no document type</entry></properties>");
        loadXml(doctype + "<properties><entry>no key</entry></properties>");
        loadXml(doctype + "<properties><item key=\"a\">1</item></properties>");
        loadXml(doctype + "<props/>");
        loadXml(doctype + "<properties><entry key=\"a\">1</entry>");
        loadXml("not xml at all");
        loadXml(doctype + "<properties><entry key=\"a\"><b>1</b></entry></properties>");
        loadXml(doctype + "<properties></properties> trailing");
        loadXml(doctype + "<properties/>");

        Properties defaults = new Properties();
        defaults.setProperty("d", "default");
        defaults.setProperty("shared", "from defaults");
        Properties layered = new Properties(defaults);
        layered.setProperty("shared", "own");
        layered.put("object", Integer.valueOf(1));
        System.out.println(layered.getProperty("d") + " " + layered.getProperty("shared") + " "
                + layered.getProperty("object") + " " + layered.getProperty("none", "fallback") + " "
                + new TreeSet<String>(layered.stringPropertyNames()) + " " + layered.size());
        List<String> names = new ArrayList<String>();
        for (Enumeration<?> e = layered.propertyNames(); e.hasMoreElements();) {
            names.add(String.valueOf(e.nextElement()));
        }
        Collections.sort(names);
        System.out.println(names);
        Properties single = new Properties();
        single.setProperty("long", "0123456789012345678901234567890123456789012345");
        single.list(System.out);
        StringWriter listed = new StringWriter();
        PrintWriter printer = new PrintWriter(listed);
        defaults.list(printer);
        printer.flush();
        String[] listLines = listed.toString().split("\n");
        Arrays.sort(listLines);
        System.out.println(Arrays.toString(listLines));
        try {
            new Properties().load(new StringReader("bad=\\u12"));
        } catch (IllegalArgumentException e) {
            System.out.println("bad escape: IllegalArgumentException");
        }
    }
}
