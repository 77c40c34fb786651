/*
 * The two key encodings of the RSA and DSA keys: X.509 SubjectPublicKeyInfo for public keys and
 * PKCS #8 PrivateKeyInfo (version 0, no attributes) for private keys. Decoding checks the whole
 * structure, trailing bytes included, and reports every fault as InvalidKeyException. The outer
 * length must be in its shortest form; inside, BER lengths and integers are read as elsewhere.
 */
package norq.security.provider;

import java.io.IOException;
import java.math.BigInteger;
import java.security.InvalidKeyException;
import java.security.Key;
import java.util.Arrays;
import norq.security.der.AlgorithmId;
import norq.security.der.DerReader;
import norq.security.der.DerValue;
import norq.security.der.DerWriter;
import norq.security.der.ObjectIdentifier;

final class KeyEncoding {
    private KeyEncoding() {
    }

    /** A decoded key: its algorithm identifier and the key bytes (bit or octet string content). */
    static final class Decoded {
        final AlgorithmId algorithm;
        final byte[] key;

        Decoded(AlgorithmId algorithm, byte[] key) {
            this.algorithm = algorithm;
            this.key = key;
        }
    }

    static byte[] publicKeyInfo(AlgorithmId algorithm, byte[] key) {
        DerWriter info = new DerWriter();
        algorithm.encode(info);
        info.putBitString(key);
        return new DerWriter().putSequence(info).toByteArray();
    }

    static byte[] privateKeyInfo(AlgorithmId algorithm, byte[] key) {
        DerWriter info = new DerWriter();
        info.putInteger(0);
        algorithm.encode(info);
        info.putOctetString(key);
        return new DerWriter().putSequence(info).toByteArray();
    }

    static Decoded decodePublic(byte[] encoded, ObjectIdentifier expected) throws InvalidKeyException {
        if (encoded == null) {
            throw new InvalidKeyException("Missing key encoding");
        }
        try {
            DerReader.checkShortestLength(encoded);
            DerValue info = new DerValue(encoded);
            info.expect(DerValue.TAG_SEQUENCE);
            DerReader in = info.contents();
            AlgorithmId algorithm = AlgorithmId.parse(in.read());
            DerValue bits = in.read();
            in.expectEnd();
            if (bits.getUnusedBits() != 0) {
                throw new IOException("Key bit string has unused bits");
            }
            checkAlgorithm(algorithm, expected);
            return new Decoded(algorithm, bits.getBitString());
        } catch (IOException e) {
            throw invalid("Invalid X.509 key encoding", e);
        }
    }

    static Decoded decodePrivate(byte[] encoded, ObjectIdentifier expected) throws InvalidKeyException {
        if (encoded == null) {
            throw new InvalidKeyException("Missing key encoding");
        }
        try {
            DerReader.checkShortestLength(encoded);
            DerValue info = new DerValue(encoded);
            info.expect(DerValue.TAG_SEQUENCE);
            DerReader in = info.contents();
            BigInteger version = in.read().getBigInteger();
            if (version.signum() != 0) {
                throw new IOException("Unsupported PKCS#8 version " + version);
            }
            AlgorithmId algorithm = AlgorithmId.parse(in.read());
            DerValue key = in.read();
            key.expect(DerValue.TAG_OCTET_STRING);
            if (in.hasMore()) {
                in.read().expect(DerValue.CLASS_CONTEXT | DerValue.CONSTRUCTED);  // [0] attributes
            }
            in.expectEnd();
            checkAlgorithm(algorithm, expected);
            return new Decoded(algorithm, key.getContent());
        } catch (IOException e) {
            throw invalid("Invalid PKCS#8 key encoding", e);
        }
    }

    private static void checkAlgorithm(AlgorithmId algorithm, ObjectIdentifier expected) throws IOException {
        if (!algorithm.getOID().equals(expected)) {
            throw new IOException("Key algorithm " + algorithm.getName() + ", expected "
                    + AlgorithmId.nameOf(expected));
        }
    }

    /** The INTEGERs of a SEQUENCE that must hold exactly count of them. */
    static BigInteger[] integers(byte[] encoded, int count) throws IOException {
        return integers(new DerReader(encoded), count);
    }

    /** The same in DER only: a signature value has exactly one encoding. */
    static BigInteger[] strictIntegers(byte[] encoded, int count) throws IOException {
        return integers(DerReader.strict(encoded), count);
    }

    private static BigInteger[] integers(DerReader top, int count) throws IOException {
        DerValue sequence = top.read();
        if (top.hasMore()) {
            throw new IOException("Extra data after DER element");
        }
        sequence.expect(DerValue.TAG_SEQUENCE);
        DerReader in = sequence.contents();
        BigInteger[] values = new BigInteger[count];
        for (int i = 0; i < count; i++) {
            values[i] = in.read().getBigInteger();
        }
        in.expectEnd();
        return values;
    }

    static byte[] sequenceOf(BigInteger[] values) {
        DerWriter seq = new DerWriter();
        for (int i = 0; i < values.length; i++) {
            seq.putInteger(values[i]);
        }
        return new DerWriter().putSequence(seq).toByteArray();
    }

    static InvalidKeyException invalid(String message, Throwable cause) {
        InvalidKeyException e = new InvalidKeyException(message + ": " + cause.getMessage());
        e.initCause(cause);
        return e;
    }

    /** Keys are equal when their algorithm, format and encoding are. */
    static boolean equalKeys(Key a, Object b) {
        if (a == b) {
            return true;
        }
        if (!(b instanceof Key)) {
            return false;
        }
        Key other = (Key) b;
        return a.getAlgorithm().equals(other.getAlgorithm()) && a.getFormat().equals(other.getFormat())
                && Arrays.equals(a.getEncoded(), other.getEncoded());
    }

    static int hash(Key key) {
        return Arrays.hashCode(key.getEncoded());
    }
}
