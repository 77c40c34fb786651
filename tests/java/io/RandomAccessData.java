// cwd: scratch
// RandomAccessFile as DataOutput and DataInput: every value type written, read back at its
// position, lines in the three endings, modified UTF-8, and reads past the end.
import java.io.*;

public class RandomAccessData {
    public static void main(String[] args) throws IOException {
        RandomAccessFile f = new RandomAccessFile("data.bin", "rw");
        f.writeBoolean(true);
        f.writeByte(-2);
        f.writeShort(-3);
        f.writeChar('\u20ac');
        f.writeInt(0x12345678);
        f.writeLong(-5L);
        f.writeFloat(1.5f);
        f.writeDouble(-0.25);
        f.writeUTF("h\u00e9\u0000\ud83d\ude00");
        f.writeBytes("ab\u0141\n");
        f.writeChars("xy");
        long lines = f.getFilePointer();
        f.writeBytes("one\rtwo\r\nthree\nfour");
        System.out.println("written " + f.length() + " " + lines);
        f.seek(0);
        System.out.println(f.readBoolean() + " " + f.readByte() + " " + f.readShort() + " " + (int) f.readChar() + " "
                + Integer.toHexString(f.readInt()) + " " + f.readLong() + " " + f.readFloat() + " " + f.readDouble());
        String utf = f.readUTF();
        System.out.println("utf " + utf.length() + " " + (int) utf.charAt(1) + " " + (int) utf.charAt(2) + " "
                + Integer.toHexString(utf.codePointAt(3)));
        System.out.println("bytes " + f.readLine() + " " + f.readChar() + f.readChar());
        f.seek(1);
        System.out.println("unsigned " + f.readUnsignedByte() + " " + f.readUnsignedShort() + " " + f.skipBytes(2)
                + " " + f.getFilePointer());
        f.seek(lines);
        for (String line; (line = f.readLine()) != null;) System.out.print("[" + line + "]");
        System.out.println(" at " + f.getFilePointer());
        String[] reads = {"readInt", "readFully", "readUTF", "readByte", "seek -1"};
        for (String read : reads) {
            f.seek(f.length() - 2);
            try {
                if (read.equals("readInt")) f.readInt();
                else if (read.equals("readFully")) f.readFully(new byte[3]);
                else if (read.equals("readUTF")) f.readUTF();
                else if (read.equals("readByte")) {
                    f.seek(f.length());
                    f.readByte();
                } else f.seek(-1);
                System.out.println(read + " read");
            } catch (IOException e) {
                System.out.println(read + " " + e.getClass().getName() + " " + e.getMessage());
            }
        }
        f.setLength(3);
        f.seek(1);
        System.out.println("cut " + f.length() + " " + f.readShort() + " " + f.read());
        f.close();
        RandomAccessFile r = new RandomAccessFile(new File("data.bin"), "r");
        try {
            r.writeInt(1);
        } catch (IOException e) {
            System.out.println("read-only " + e.getClass().getName());
        }
        r.close();
        DataInput in = new RandomAccessFile("data.bin", "r");
        DataOutput out = new DataOutputStream(new ByteArrayOutputStream());
        out.writeUTF("x");
        System.out.println("interfaces " + in.readBoolean());
        try {
            new RandomAccessFile("data.bin", "rx");
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
    }
}
