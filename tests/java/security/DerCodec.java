// expected: vm
// The DER codec of the class library: known encodings from X.690, round trips, and bad input
// that must end in IOException (never an allocation sized by a length field).
import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.math.BigInteger;
import java.util.Date;
import norq.security.der.AlgorithmId;
import norq.security.der.DerReader;
import norq.security.der.DerValue;
import norq.security.der.DerWriter;
import norq.security.der.ObjectIdentifier;

public class DerCodec {
    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (byte x : b) {
            s.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
        }
        return s.toString();
    }

    static byte[] unhex(String s) {
        byte[] b = new byte[s.length() / 2];
        for (int i = 0; i < b.length; i++) {
            b[i] = (byte) Integer.parseInt(s.substring(2 * i, 2 * i + 2), 16);
        }
        return b;
    }

    public static void main(String[] args) throws Exception {
        // INTEGER: minimal two's complement, both ways
        String[][] ints = {{"0", "020100"}, {"127", "02017f"}, {"128", "02020080"}, {"-128", "020180"},
            {"-129", "0202ff7f"}, {"256", "02020100"}, {"18446744073709551616", "0209010000000000000000"}};
        for (String[] c : ints) {
            byte[] enc = new DerWriter().putInteger(new BigInteger(c[0])).toByteArray();
            BigInteger back = new DerValue(unhex(c[1])).getBigInteger();
            System.out.println("INTEGER " + c[0] + " " + hex(enc).equals(c[1]) + " " + back);
        }
        // OBJECT IDENTIFIER, including a first arc of 2 with a large second arc and a UUID arc
        String[] oids = {"1.2.840.113549.1.1.11", "2.5.4.3", "2.999.3", "0.0",
            "2.25.329800735698586629295641978511506172918"};
        for (String o : oids) {
            byte[] enc = new DerWriter().putOID(new ObjectIdentifier(o)).toByteArray();
            ObjectIdentifier back = new DerValue(enc).getOID();
            System.out.println("OID " + hex(enc) + " " + back + " " + back.equals(new ObjectIdentifier(o)));
        }
        // lengths at the short/long form boundaries
        int[] sizes = {0, 127, 128, 255, 256, 65535, 65536};
        for (int n : sizes) {
            byte[] enc = new DerWriter().putOctetString(new byte[n]).toByteArray();
            DerValue v = new DerValue(enc);
            System.out.println("OCTET STRING " + n + " header " + hex(enc).substring(0, 2 * (enc.length - n))
                    + " length " + v.getOctetString().length);
        }
        // times: the UTCTime century window, GeneralizedTime with a fraction, and the writer's choice
        String[][] times = {{"17", "491231235959Z"}, {"17", "500101000000Z"}, {"18", "20380119031408.5Z"},
            {"17", "0001011200+0130"}};
        for (String[] t : times) {
            byte[] content = t[1].getBytes("US-ASCII");
            byte[] enc = new DerWriter().put(Integer.parseInt(t[0], 16), content).toByteArray();
            System.out.println("TIME " + t[1] + " " + new DerValue(enc).getTime().getTime());
        }
        long[] writeTimes = {0L, 2524607999000L, 2524608000000L, -631152000000L, -631152001000L};
        for (long t : writeTimes) {
            byte[] enc = new DerWriter().putTime(new Date(t)).toByteArray();
            System.out.println("PUT TIME " + t + " " + hex(enc) + " " + (new DerValue(enc).getTime().getTime() == t));
        }
        // strings
        DerWriter sw = new DerWriter().putUTF8String("Gr\u00fc\u00dfe \u20ac \ud83d\ude00").putPrintableString("Pr 1")
                .putBMPString("b\u00e9").putIA5String("a@b.c");
        DerReader sr = new DerReader(sw.toByteArray());
        while (sr.hasMore()) {
            DerValue v = sr.read();
            String s = v.getString();
            StringBuilder cps = new StringBuilder();
            for (int i = 0; i < s.length(); i++) {
                cps.append(Integer.toHexString(s.charAt(i))).append(' ');
            }
            System.out.println("STRING tag " + v.getTag() + ": " + cps.toString().trim());
        }
        // BIT STRING: named bits drop trailing zeros, unused bits are reported and masked
        boolean[] ku = {true, false, true, false, false, false, false, false, false};
        byte[] kuEnc = new DerWriter().putBits(ku).toByteArray();
        boolean[] kuBack = new DerValue(kuEnc).getBits();
        System.out.println("BITS " + hex(kuEnc) + " " + kuBack.length + " " + kuBack[0] + kuBack[1] + kuBack[2]);
        System.out.println("BITS nine " + hex(new DerWriter().putBits(new boolean[] {false, false, false, false, false,
            false, false, false, true}).toByteArray()));
        System.out.println("BITS masked " + hex(new DerValue(unhex("030206ff")).getBitString()));
        // SEQUENCE with explicit and implicit tags, and a SET OF sorted by encoding
        DerWriter inner = new DerWriter().putInteger(2);
        DerWriter seq = new DerWriter().putExplicit(0, inner).putImplicit(1, false, new byte[] {5})
                .putSetOf(new byte[][] {unhex("0201ff"), unhex("020101"), unhex("0500")}).putBoolean(true).putNull();
        byte[] seqEnc = new DerWriter().putSequence(seq).toByteArray();
        System.out.println("SEQUENCE " + hex(seqEnc));
        DerValue[] items = new DerValue(seqEnc).getSequence();
        System.out.println("explicit " + items[0].isContext(0) + " " + items[0].getExplicit().getInteger()
                + " implicit " + items[1].withTag(DerValue.TAG_INTEGER).getInteger() + " set " + items[2].getSet().length
                + " bool " + items[3].getBoolean());
        // AlgorithmId: names, aliases, parameters
        String[] algs = {"SHA256withRSA", "sha1withrsa", "SHA1/DSA", "SHA", "RSA", "DSA", "OID.1.2.840.113549.1.1.13",
            "1.2.3.4", "SHA1withECDSA"};
        for (String a : algs) {
            AlgorithmId id = AlgorithmId.get(a);
            System.out.println("ALG " + a + " -> " + id.getName() + " " + id.getOID() + " " + hex(id.getEncoded())
                    + " " + AlgorithmId.parse(new DerValue(id.getEncoded())).equals(id));
        }
        try {
            AlgorithmId.get("NoSuchThing");
        } catch (java.security.NoSuchAlgorithmException e) {
            System.out.println("ALG unknown: " + e.getMessage());
        }
        // bad input: each must be an IOException
        String[] bad = {"", "02", "0201", "020200", "0280", "0285010000000001", "0284ffffffff00", "0200",
            "0601", "06022a86", "06032a8001", "030108", "030107", "0101", "010200ff", "050100",
            "0c02c0af", "0c03eda080", "170d3031303233303030303030305a",
            "1f0100", "30030201", "3003020101ff", "0203010203ff"};
        for (String b : bad) {
            try {
                DerValue v = new DerValue(unhex(b));
                switch (v.getTag()) {
                case 0x01: v.getBoolean(); break;
                case 0x02: v.getBigInteger(); break;
                case 0x03: v.getBitString(); break;
                case 0x05: v.getNull(); break;
                case 0x06: v.getOID().toString(); break;
                case 0x0c: v.getString(); break;
                case 0x17: v.getTime(); break;
                case 0x30: v.getSequence(); break;
                default: break;
                }
                System.out.println("BAD " + b + " accepted");
            } catch (IOException e) {
                System.out.println("BAD " + b + ": " + e.getMessage());
            }
        }
        // a stream whose length field claims 2 GB: the reader fails at the end of the data
        byte[][] streams = {unhex("30847ffffff0020101"), unhex("30847f000000020101"), unhex("3082"), unhex("300502010102"), unhex("")};
        for (byte[] s : streams) {
            try {
                byte[] e = DerReader.readElement(new ByteArrayInputStream(s), -1);
                System.out.println("STREAM " + hex(s) + " -> " + (e == null ? "end" : hex(e)));
            } catch (IOException e) {
                System.out.println("STREAM " + hex(s) + ": " + e.getClass().getName() + " " + e.getMessage());
            }
        }
    }
}
