import java.io.IOException;
import java.security.*;
import java.security.spec.*;
import javax.crypto.*;
import javax.crypto.spec.*;

// EncryptedPrivateKeyInfo: its DER form both ways, refusal of malformed encodings, and decryption to a PKCS #8 key spec.
public class EncryptedKeyInfo {
    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < b.length; i++) {
            s.append(Character.forDigit((b[i] >> 4) & 15, 16)).append(Character.forDigit(b[i] & 15, 16));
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
        byte[] data = new byte[20];
        for (int i = 0; i < data.length; i++) {
            data[i] = (byte) (i + 1);
        }
        EncryptedPrivateKeyInfo info = new EncryptedPrivateKeyInfo("1.2.3.4.5", data);
        byte[] der = info.getEncoded();
        EncryptedPrivateKeyInfo back = new EncryptedPrivateKeyInfo(der);
        System.out.println("encoded " + hex(der));
        System.out.println("parsed " + back.getAlgName() + " " + hex(back.getEncryptedData()) + " parameters "
                + back.getAlgParameters() + " same encoding " + hex(back.getEncoded()).equals(hex(der)));

        String[] bad = {
            "", "30", "3000", "3003020100", "301306092a864886f70d010105050004060102030405",
            "301806092b060104012a021101010500040a0102030405060708", "3080", "30840000001f",
            "300b0609" + "2b06010401" + "2a0211010104",
        };
        for (String b : bad) {
            try {
                new EncryptedPrivateKeyInfo(unhex(b));
                System.out.println("\"" + b + "\" accepted");
            } catch (IOException e) {
                System.out.println("\"" + b + "\" IOException");
            }
        }
        for (Object[] c : new Object[][] {{"1.2.3.4", new byte[0]}, {"1.2.3.4", null}, {"NoSuchCipherName", data}}) {
            try {
                new EncryptedPrivateKeyInfo((String) c[0], (byte[]) c[1]);
                System.out.println(c[0] + " accepted");
            } catch (Exception e) {
                System.out.println(c[0] + " " + e.getClass().getName());
            }
        }

        // a PrivateKeyInfo-shaped plaintext comes back as the key spec; anything else is refused
        byte[] pkcs8 = unhex("3016020100300d06092a864886f70d0101010500040200ff");
        SecretKey key = new SecretKeySpec(new byte[16], "AES");
        Cipher enc = Cipher.getInstance("AES/ECB/PKCS5Padding");
        enc.init(Cipher.ENCRYPT_MODE, key);
        EncryptedPrivateKeyInfo wrapped = new EncryptedPrivateKeyInfo("1.2.3.4", enc.doFinal(pkcs8));
        Cipher dec = Cipher.getInstance("AES/ECB/PKCS5Padding");
        dec.init(Cipher.DECRYPT_MODE, key);
        PKCS8EncodedKeySpec spec = wrapped.getKeySpec(dec);
        System.out.println("key spec " + spec.getFormat() + " " + hex(spec.getEncoded()));
        EncryptedPrivateKeyInfo junk = new EncryptedPrivateKeyInfo("1.2.3.4", enc.doFinal(new byte[] {1, 2, 3}));
        try {
            junk.getKeySpec(dec);
            System.out.println("junk accepted");
        } catch (InvalidKeySpecException e) {
            System.out.println("junk: InvalidKeySpecException");
        }
    }
}
