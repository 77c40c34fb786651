/*
 * The key protection of JKS stores: a SHA-1 keystream keyed by the password. With P the
 * password as UTF-16BE, a random 20-byte salt S and D1 = SHA1(P || S), Dn = SHA1(P || Dn-1),
 * the key bytes are XORed with D1 D2 ...; the result is S || ciphertext || SHA1(P || key),
 * wrapped in an EncryptedPrivateKeyInfo of OID 1.3.6.1.4.1.42.2.17.1.1 with NULL parameters.
 */
package norq.security.provider;

import java.io.IOException;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.security.SecureRandom;
import java.security.UnrecoverableKeyException;
import norq.security.der.AlgorithmId;
import norq.security.der.DerValue;
import norq.security.der.DerWriter;
import norq.security.der.ObjectIdentifier;

final class KeyProtector {
    static final ObjectIdentifier OID = ObjectIdentifier.of("1.3.6.1.4.1.42.2.17.1.1");
    private static final int SALT_LENGTH = 20;
    private static final int DIGEST_LENGTH = 20;

    private static SecureRandom random;

    private KeyProtector() {
    }

    static byte[] passwordBytes(char[] password) {
        byte[] b = new byte[password.length * 2];
        for (int i = 0; i < password.length; i++) {
            b[2 * i] = (byte) (password[i] >> 8);
            b[2 * i + 1] = (byte) password[i];
        }
        return b;
    }

    private static MessageDigest sha1() {
        try {
            return MessageDigest.getInstance("SHA-1");
        } catch (NoSuchAlgorithmException e) {
            throw new IllegalStateException("SHA-1 not available");
        }
    }

    private static synchronized byte[] salt() {
        if (random == null) {
            random = new SecureRandom();
        }
        byte[] s = new byte[SALT_LENGTH];
        random.nextBytes(s);
        return s;
    }

    /** XORs data with the keystream of the password and salt. */
    private static byte[] xor(byte[] data, int from, int length, byte[] passwordBytes, byte[] salt) {
        MessageDigest md = sha1();
        byte[] out = new byte[length];
        byte[] block = salt;
        for (int i = 0; i < length; i += DIGEST_LENGTH) {
            md.update(passwordBytes);
            md.update(block);
            block = md.digest();
            for (int k = 0; k < DIGEST_LENGTH && i + k < length; k++) {
                out[i + k] = (byte) (data[from + i + k] ^ block[k]);
            }
        }
        return out;
    }

    static byte[] protect(byte[] key, char[] password) {
        byte[] p = passwordBytes(password);
        byte[] salt = salt();
        byte[] cipher = xor(key, 0, key.length, p, salt);
        MessageDigest md = sha1();
        md.update(p);
        md.update(key);
        byte[] check = md.digest();
        byte[] all = new byte[SALT_LENGTH + cipher.length + DIGEST_LENGTH];
        System.arraycopy(salt, 0, all, 0, SALT_LENGTH);
        System.arraycopy(cipher, 0, all, SALT_LENGTH, cipher.length);
        System.arraycopy(check, 0, all, SALT_LENGTH + cipher.length, DIGEST_LENGTH);
        DerWriter info = new DerWriter();
        new AlgorithmId(OID, new byte[] {DerValue.TAG_NULL, 0}).encode(info);
        info.putOctetString(all);
        return new DerWriter().putSequence(info).toByteArray();
    }

    /** The protected data of an EncryptedPrivateKeyInfo of this algorithm. */
    static byte[] parse(byte[] encrypted) throws IOException {
        DerValue[] info = new DerValue(encrypted).getSequence();
        if (info.length != 2) {
            throw new IOException("Bad EncryptedPrivateKeyInfo");
        }
        AlgorithmId id = AlgorithmId.parse(info[0]);
        if (!id.getOID().equals(OID)) {
            throw new IOException("Unsupported key protection algorithm " + id.getOID());
        }
        byte[] data = info[1].getOctetString();
        if (data.length < SALT_LENGTH + DIGEST_LENGTH) {
            throw new IOException("Protected key too short");
        }
        return data;
    }

    static byte[] recover(byte[] encrypted, char[] password) throws UnrecoverableKeyException {
        byte[] data;
        try {
            data = parse(encrypted);
        } catch (IOException e) {
            throw JKSKeyStore.unrecoverable(e.getMessage(), e);
        }
        byte[] p = passwordBytes(password);
        byte[] salt = new byte[SALT_LENGTH];
        System.arraycopy(data, 0, salt, 0, SALT_LENGTH);
        int length = data.length - SALT_LENGTH - DIGEST_LENGTH;
        byte[] key = xor(data, SALT_LENGTH, length, p, salt);
        MessageDigest md = sha1();
        md.update(p);
        md.update(key);
        byte[] check = md.digest();
        for (int i = 0; i < DIGEST_LENGTH; i++) {
            if (check[i] != data[SALT_LENGTH + length + i]) {
                throw new UnrecoverableKeyException("Cannot recover key");
            }
        }
        return key;
    }
}
