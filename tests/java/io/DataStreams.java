import java.io.BufferedInputStream;
import java.io.BufferedOutputStream;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.EOFException;
import java.io.IOException;
import java.io.PushbackInputStream;
import java.io.UTFDataFormatException;

// Data streams in both directions (modified UTF-8 included), buffered byte streams with mark
// and reset, pushing back, and the byte-array output stream.
public class DataStreams {
    static String hex(byte[] bytes) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < bytes.length; i++) {
            if (i > 0) {
                out.append(' ');
            }
            out.append(Integer.toHexString(bytes[i] & 0xFF));
        }
        return out.toString();
    }

    static String codes(String s) {
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < s.length(); i++) {
            out.append(Integer.toHexString(s.charAt(i))).append(' ');
        }
        return out.toString().trim();
    }

    static byte[] utf(String s) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        new DataOutputStream(bytes).writeUTF(s);
        return bytes.toByteArray();
    }

    public static void main(String[] args) throws IOException {
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        DataOutputStream out = new DataOutputStream(new BufferedOutputStream(bytes, 5));
        out.writeBoolean(true);
        out.writeBoolean(false);
        out.writeByte(-2);
        out.writeShort(-12345);
        out.writeChar(0xfeff);
        out.writeInt(0x89abcdef);
        out.writeLong(-1234567890123456789L);
        out.writeFloat(-0.0f);
        out.writeFloat(Float.NaN);
        out.writeDouble(Math.PI);
        out.writeDouble(Double.NEGATIVE_INFINITY);
        out.writeBytes("AB\u0143");
        out.writeChars("C\u20ac");
        String[] texts = {"", "plain", "\u0000", "nul\u0000in", "\u00e9\u07ff\u0800\uffff", "\ud83d\ude00", "\udc00\ud800"};
        for (int i = 0; i < texts.length; i++) {
            out.writeUTF(texts[i]);
        }
        System.out.println("counted " + out.size());
        out.flush();
        byte[] data = bytes.toByteArray();
        System.out.println(data.length + " bytes: " + hex(data));

        DataInputStream in = new DataInputStream(new BufferedInputStream(new ByteArrayInputStream(data), 3));
        System.out.println(in.readBoolean() + " " + in.readBoolean() + " " + in.readByte() + " " + in.readShort() + " "
                + (int) in.readChar() + " " + Integer.toHexString(in.readInt()) + " " + in.readLong() + " "
                + in.readFloat() + " " + in.readFloat() + " " + in.readDouble() + " " + in.readDouble());
        byte[] four = new byte[3];
        in.readFully(four);
        System.out.println(hex(four) + " " + in.readChar() + " " + Integer.toHexString(in.readChar()));
        for (int i = 0; i < texts.length; i++) {
            String back = in.readUTF();
            System.out.println("utf [" + codes(back) + "] " + back.equals(texts[i]));
        }
        System.out.println("left " + in.available() + " " + in.read());
        try {
            in.readInt();
        } catch (EOFException e) {
            System.out.println("EOFException");
        }
        System.out.println("U+0000 " + hex(utf("\u0000")) + " | pair " + hex(utf("\ud83d\ude00")));

        byte[][] broken = {{0, 1, (byte) 0xc3}, {0, 2, (byte) 0xe2, 0x41}, {0, 1, (byte) 0x80}, {0, 3, (byte) 0xf0, (byte) 0x9f, (byte) 0x98}, {0, 5, 'a'}};
        for (int i = 0; i < broken.length; i++) {
            try {
                new DataInputStream(new ByteArrayInputStream(broken[i])).readUTF();
                System.out.println("read broken " + i);
            } catch (UTFDataFormatException e) {
                System.out.println("broken " + i + ": UTFDataFormatException");
            } catch (EOFException e) {
                System.out.println("broken " + i + ": EOFException");
            }
        }
        StringBuilder tooLong = new StringBuilder();
        for (int i = 0; i < 22000; i++) {
            tooLong.append('\u20ac');
        }
        try {
            utf(tooLong.toString());
        } catch (UTFDataFormatException e) {
            System.out.println("too long: UTFDataFormatException");
        }

        BufferedInputStream buffered = new BufferedInputStream(new ByteArrayInputStream("0123456789".getBytes()), 2);
        buffered.read();
        buffered.mark(5);
        byte[] part = new byte[4];
        int got = buffered.read(part, 0, 4);
        buffered.reset();
        System.out.println("marked " + got + " " + new String(part, 0, got) + " then " + (char) buffered.read()
                + " skip " + buffered.skip(3) + " " + (char) buffered.read() + " " + buffered.markSupported());

        PushbackInputStream pushback = new PushbackInputStream(new ByteArrayInputStream("xyz".getBytes()), 3);
        int first = pushback.read();
        pushback.unread(first);
        pushback.unread("ab".getBytes());
        byte[] all = new byte[10];
        int n = pushback.read(all, 0, 10);
        System.out.println("pushback " + new String(all, 0, n) + " " + pushback.read());
        try {
            pushback.unread(new byte[4]);
        } catch (IOException e) {
            System.out.println("pushback full: IOException");
        }

        DataInputStream lines = new DataInputStream(new ByteArrayInputStream("a\r\nb\rc\nd".getBytes()));
        System.out.println(lines.readLine() + lines.readLine() + lines.readLine() + lines.readLine() + lines.readLine());

        ByteArrayOutputStream grow = new ByteArrayOutputStream(1);
        for (int i = 0; i < 100; i++) {
            grow.write(i);
        }
        grow.write(new byte[] {1, 2, 3}, 1, 2);
        System.out.println("grow " + grow.size() + " " + grow.toByteArray()[99] + " " + grow.toByteArray()[101]);
        grow.reset();
        grow.write(new byte[] {(byte) 0xc3, (byte) 0xa9, 't', (byte) 0xc3, (byte) 0xa9});
        System.out.println("toString " + grow + " " + grow.toString("ISO-8859-1").length());
    }
}
