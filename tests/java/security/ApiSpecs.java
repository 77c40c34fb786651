// The value classes of java.security.spec and javax.crypto.spec: accessors, the documented
// argument checks (exception classes), copies of arrays, equality, and DES keys' parity and
// weakness.
import java.math.BigInteger;
import java.security.spec.ECField;
import java.security.spec.ECFieldF2m;
import java.security.spec.ECFieldFp;
import java.security.spec.ECGenParameterSpec;
import java.security.spec.ECParameterSpec;
import java.security.spec.ECPoint;
import java.security.spec.ECPrivateKeySpec;
import java.security.spec.ECPublicKeySpec;
import java.security.spec.EllipticCurve;
import java.security.spec.MGF1ParameterSpec;
import java.security.spec.PSSParameterSpec;
import java.security.spec.RSAMultiPrimePrivateCrtKeySpec;
import java.security.spec.RSAOtherPrimeInfo;
import java.util.Arrays;
import javax.crypto.spec.DESKeySpec;
import javax.crypto.spec.DESedeKeySpec;
import javax.crypto.spec.DHParameterSpec;
import javax.crypto.spec.DHPublicKeySpec;
import javax.crypto.spec.IvParameterSpec;
import javax.crypto.spec.OAEPParameterSpec;
import javax.crypto.spec.PBEKeySpec;
import javax.crypto.spec.PBEParameterSpec;
import javax.crypto.spec.PSource;
import javax.crypto.spec.RC2ParameterSpec;
import javax.crypto.spec.RC5ParameterSpec;
import javax.crypto.spec.SecretKeySpec;

public class ApiSpecs {
    interface Maker {
        Object make() throws Exception;
    }

    static void attempt(String what, Maker maker) {
        try {
            Object made = maker.make();
            System.out.println("  " + what + ": made " + (made == null ? "" : made.getClass().getSimpleName()));
        } catch (Exception e) {
            System.out.println("  " + what + ": " + e.getClass().getName());
        }
    }

    static BigInteger big(long v) {
        return BigInteger.valueOf(v);
    }

    static void ec() {
        final ECFieldFp fp = new ECFieldFp(big(23));
        System.out.println("Fp: size " + fp.getFieldSize() + ", p " + fp.getP() + ", equal "
                + fp.equals(new ECFieldFp(big(23))) + " " + (fp.hashCode() == new ECFieldFp(big(23)).hashCode())
                + ", unequal " + fp.equals(new ECFieldFp(big(29))));
        ECFieldF2m tri = new ECFieldF2m(7, new int[] {1});
        ECFieldF2m penta = new ECFieldF2m(163, new int[] {7, 6, 3});
        ECFieldF2m fromPoly = new ECFieldF2m(163, BigInteger.ONE.shiftLeft(163).or(big(0xC9)));
        ECFieldF2m normal = new ECFieldF2m(11);
        System.out.println("F2m trinomial: m " + tri.getM() + ", rp " + tri.getReductionPolynomial().toString(2)
                + ", ks " + Arrays.toString(tri.getMidTermsOfReductionPolynomial()));
        System.out.println("F2m pentanomial: ks " + Arrays.toString(penta.getMidTermsOfReductionPolynomial())
                + ", from rp ks " + Arrays.toString(fromPoly.getMidTermsOfReductionPolynomial()) + ", equal "
                + penta.equals(fromPoly) + " " + (penta.hashCode() == fromPoly.hashCode()));
        System.out.println("F2m normal basis: size " + normal.getFieldSize() + ", rp " + normal.getReductionPolynomial()
                + ", ks " + normal.getMidTermsOfReductionPolynomial() + ", equal to polynomial "
                + normal.equals(new ECFieldF2m(11, new int[] {2})));
        int[] ks = {7, 6, 3};
        ECFieldF2m copied = new ECFieldF2m(163, ks);
        ks[0] = 100;
        copied.getMidTermsOfReductionPolynomial()[1] = 100;
        System.out.println("ks copied: " + Arrays.toString(copied.getMidTermsOfReductionPolynomial()));

        attempt("Fp p=0", new Maker() { public Object make() { return new ECFieldFp(big(0)); } });
        attempt("Fp p=-7", new Maker() { public Object make() { return new ECFieldFp(big(-7)); } });
        attempt("Fp null", new Maker() { public Object make() { return new ECFieldFp(null); } });
        attempt("F2m m=0", new Maker() { public Object make() { return new ECFieldF2m(0); } });
        attempt("F2m ks of 2", new Maker() { public Object make() { return new ECFieldF2m(9, new int[] {3, 2}); } });
        attempt("F2m ks ascending", new Maker() { public Object make() { return new ECFieldF2m(9, new int[] {2, 3, 4}); } });
        attempt("F2m ks = m", new Maker() { public Object make() { return new ECFieldF2m(9, new int[] {9}); } });
        attempt("F2m ks = 0", new Maker() { public Object make() { return new ECFieldF2m(9, new int[] {0}); } });
        attempt("F2m ks null", new Maker() { public Object make() { return new ECFieldF2m(9, (int[]) null); } });
        attempt("F2m rp without x^0", new Maker() { public Object make() { return new ECFieldF2m(9, big(0x210)); } });
        attempt("F2m rp of 4 terms", new Maker() { public Object make() { return new ECFieldF2m(9, big(0x20B)); } });
        attempt("F2m rp wrong degree", new Maker() { public Object make() { return new ECFieldF2m(8, big(0x203)); } });
        attempt("F2m rp null", new Maker() { public Object make() { return new ECFieldF2m(9, (BigInteger) null); } });

        final ECPoint g = new ECPoint(big(5), big(19));
        System.out.println("point: " + g.getAffineX() + "," + g.getAffineY() + ", equal " + g.equals(new ECPoint(big(5), big(19)))
                + " " + (g.hashCode() == new ECPoint(big(5), big(19)).hashCode()) + ", infinity " + g.equals(ECPoint.POINT_INFINITY)
                + " " + ECPoint.POINT_INFINITY.equals(g) + " " + ECPoint.POINT_INFINITY.equals(ECPoint.POINT_INFINITY)
                + ", infinity x " + ECPoint.POINT_INFINITY.getAffineX());
        attempt("point null x", new Maker() { public Object make() { return new ECPoint(null, big(1)); } });

        byte[] seed = {1, 2, 3};
        final EllipticCurve curve = new EllipticCurve(fp, big(1), big(1), seed);
        seed[0] = 9;
        curve.getSeed()[1] = 9;
        System.out.println("curve: a " + curve.getA() + ", b " + curve.getB() + ", field " + (curve.getField() == fp)
                + ", seed " + Arrays.toString(curve.getSeed()) + ", no seed " + new EllipticCurve(fp, big(1), big(1)).getSeed()
                + ", equal ignoring seed " + curve.equals(new EllipticCurve(fp, big(1), big(1)))
                + " " + (curve.hashCode() == new EllipticCurve(fp, big(1), big(1)).hashCode())
                + ", unequal " + curve.equals(new EllipticCurve(fp, big(2), big(1))));
        attempt("curve a = p", new Maker() { public Object make() { return new EllipticCurve(fp, big(23), big(1)); } });
        attempt("curve b < 0", new Maker() { public Object make() { return new EllipticCurve(fp, big(1), big(-1)); } });
        attempt("curve a null", new Maker() { public Object make() { return new EllipticCurve(fp, null, big(1)); } });
        attempt("curve field null", new Maker() { public Object make() { return new EllipticCurve(null, big(1), big(1)); } });
        attempt("F2m curve a too wide", new Maker() {
            public Object make() {
                return new EllipticCurve(new ECFieldF2m(7, new int[] {1}), big(128), big(1));
            }
        });
        attempt("F2m curve a fits", new Maker() {
            public Object make() {
                return new EllipticCurve(new ECFieldF2m(7, new int[] {1}), big(127), big(1));
            }
        });
        attempt("other field", new Maker() {
            public Object make() {
                return new EllipticCurve(new ECField() {
                    public int getFieldSize() {
                        return 5;
                    }
                }, big(1000), big(1));
            }
        });

        final ECParameterSpec params = new ECParameterSpec(curve, g, big(28), 1);
        System.out.println("parameters: order " + params.getOrder() + ", cofactor " + params.getCofactor() + ", curve "
                + (params.getCurve() == curve) + ", generator " + (params.getGenerator() == g));
        attempt("params n = 0", new Maker() { public Object make() { return new ECParameterSpec(curve, g, big(0), 1); } });
        attempt("params h = 0", new Maker() { public Object make() { return new ECParameterSpec(curve, g, big(28), 0); } });
        attempt("params g null", new Maker() { public Object make() { return new ECParameterSpec(curve, null, big(28), 1); } });
        attempt("public at infinity", new Maker() {
            public Object make() {
                return new ECPublicKeySpec(ECPoint.POINT_INFINITY, params);
            }
        });
        attempt("public null params", new Maker() { public Object make() { return new ECPublicKeySpec(g, null); } });
        attempt("private null s", new Maker() { public Object make() { return new ECPrivateKeySpec(null, params); } });
        attempt("gen null", new Maker() { public Object make() { return new ECGenParameterSpec(null); } });
        ECPublicKeySpec pub = new ECPublicKeySpec(g, params);
        ECPrivateKeySpec priv = new ECPrivateKeySpec(big(7), params);
        System.out.println("key specs: w " + (pub.getW() == g) + ", s " + priv.getS() + ", params "
                + (pub.getParams() == params && priv.getParams() == params) + ", gen name "
                + new ECGenParameterSpec("secp256r1").getName());
    }

    static String hex(byte[] b) {
        StringBuilder s = new StringBuilder();
        for (byte x : b) {
            s.append(String.format("%02x", x & 0xff));
        }
        return s.toString();
    }

    static byte[] bytes(String hex) {
        byte[] b = new byte[hex.length() / 2];
        for (int i = 0; i < b.length; i++) {
            b[i] = (byte) Integer.parseInt(hex.substring(2 * i, 2 * i + 2), 16);
        }
        return b;
    }

    static void des() throws Exception {
        String[] keys = {"0101010101010101", "fefefefefefefefe", "1f1f1f1f0e0e0e0e", "e0e0e0e0f1f1f1f1",
            "01fe01fe01fe01fe", "fe01fe01fe01fe01", "1fe01fe00ef10ef1", "e0fee0fef1fef1fe", "01e001e001f101f1",
            "1ffe1ffe0efe0efe", "011f011f010e010e", "e0f1e0f1f1e0f1e0",
            "0000000000000000", "1f1f1f1f0e0e0e0f", "0123456789abcdef", "133457799bbcdff1", "133457799bbcdff0",
            "0101010101010100"};
        for (String k : keys) {
            byte[] key = bytes(k);
            System.out.println("  DES " + k + ": parity adjusted " + DESKeySpec.isParityAdjusted(key, 0) + ", weak "
                    + DESKeySpec.isWeak(key, 0));
        }
        byte[] padded = bytes("ff0101010101010101ff");
        System.out.println("  at offset 1: weak " + DESKeySpec.isWeak(padded, 1) + ", parity "
                + DESKeySpec.isParityAdjusted(padded, 1) + ", key " + hex(new DESKeySpec(padded, 1).getKey()));
        final byte[] shortKey = new byte[7];
        attempt("DES short key", new Maker() { public Object make() throws Exception { return new DESKeySpec(shortKey); } });
        attempt("DES weak check short", new Maker() {
            public Object make() throws Exception {
                return DESKeySpec.isWeak(shortKey, 0);
            }
        });
        attempt("DES parity check offset past end", new Maker() {
            public Object make() throws Exception {
                return DESKeySpec.isParityAdjusted(new byte[10], 3);
            }
        });
        attempt("DES null key", new Maker() { public Object make() throws Exception { return new DESKeySpec(null); } });
        byte[] key = bytes("0123456789abcdef");
        DESKeySpec spec = new DESKeySpec(key);
        key[0] = 0;
        spec.getKey()[1] = 0;
        System.out.println("  DES key copied: " + hex(spec.getKey()) + ", length " + DESKeySpec.DES_KEY_LEN);
        byte[] triple = bytes("0123456789abcdeffedcba987654321089abcdef01234567");
        DESedeKeySpec ede = new DESedeKeySpec(triple, 0);
        System.out.println("  DESede key: " + hex(ede.getKey()) + ", length " + DESedeKeySpec.DES_EDE_KEY_LEN
                + ", parity " + DESedeKeySpec.isParityAdjusted(triple, 0) + ", parity of fixed "
                + DESedeKeySpec.isParityAdjusted(bytes("0101010101010101fefefefefefefefe1f1f1f1f0e0e0e0e"), 0));
        attempt("DESede short key", new Maker() { public Object make() throws Exception { return new DESedeKeySpec(new byte[23]); } });
    }

    static void others() throws Exception {
        char[] password = "secret".toCharArray();
        byte[] salt = {1, 2, 3, 4, 5, 6, 7, 8};
        PBEKeySpec pbe = new PBEKeySpec(password, salt, 1000, 128);
        password[0] = 'X';
        salt[0] = 9;
        pbe.getPassword()[1] = 'Y';
        System.out.println("PBE key: " + new String(pbe.getPassword()) + ", salt " + hex(pbe.getSalt()) + ", count "
                + pbe.getIterationCount() + ", length " + pbe.getKeyLength());
        pbe.clearPassword();
        try {
            pbe.getPassword();
        } catch (IllegalStateException e) {
            System.out.println("PBE cleared: IllegalStateException");
        }
        PBEKeySpec bare = new PBEKeySpec(null);
        System.out.println("PBE without password: length " + bare.getPassword().length + ", salt " + bare.getSalt()
                + ", count " + bare.getIterationCount() + ", key length " + bare.getKeyLength());
        attempt("PBE empty salt", new Maker() { public Object make() { return new PBEKeySpec("p".toCharArray(), new byte[0], 1); } });
        attempt("PBE null salt", new Maker() { public Object make() { return new PBEKeySpec("p".toCharArray(), null, 1); } });
        attempt("PBE count 0", new Maker() { public Object make() { return new PBEKeySpec("p".toCharArray(), new byte[1], 0); } });
        attempt("PBE length -1", new Maker() {
            public Object make() {
                return new PBEKeySpec("p".toCharArray(), new byte[1], 1, -1);
            }
        });
        PBEParameterSpec pbeParams = new PBEParameterSpec(salt, 20);
        salt[1] = 9;
        System.out.println("PBE parameters: salt " + hex(pbeParams.getSalt()) + ", count " + pbeParams.getIterationCount());

        RC2ParameterSpec rc2 = new RC2ParameterSpec(64, bytes("0001020304050607"));
        System.out.println("RC2: bits " + rc2.getEffectiveKeyBits() + ", iv " + hex(rc2.getIV()) + ", equal "
                + rc2.equals(new RC2ParameterSpec(64, bytes("0001020304050607"))) + " "
                + (rc2.hashCode() == new RC2ParameterSpec(64, bytes("0001020304050607")).hashCode()) + ", unequal "
                + rc2.equals(new RC2ParameterSpec(40, bytes("0001020304050607"))) + ", no iv "
                + new RC2ParameterSpec(40).getIV());
        attempt("RC2 short iv", new Maker() { public Object make() { return new RC2ParameterSpec(40, new byte[7]); } });
        RC5ParameterSpec rc5 = new RC5ParameterSpec(16, 12, 32, bytes("0001020304050607"));
        System.out.println("RC5: version " + rc5.getVersion() + ", rounds " + rc5.getRounds() + ", word "
                + rc5.getWordSize() + ", iv " + hex(rc5.getIV()) + ", equal "
                + rc5.equals(new RC5ParameterSpec(16, 12, 32, bytes("0001020304050607"))) + ", unequal "
                + rc5.equals(new RC5ParameterSpec(16, 12, 32)));
        attempt("RC5 short iv", new Maker() { public Object make() { return new RC5ParameterSpec(16, 12, 64, new byte[8]); } });

        PSource.PSpecified label = new PSource.PSpecified(bytes("6c6162656c"));
        System.out.println("PSource: " + label.getAlgorithm() + " " + hex(label.getValue()) + ", default "
                + hex(PSource.PSpecified.DEFAULT.getValue()));
        OAEPParameterSpec oaep = new OAEPParameterSpec("SHA-256", "MGF1", MGF1ParameterSpec.SHA256, label);
        System.out.println("OAEP: " + oaep.getDigestAlgorithm() + " " + oaep.getMGFAlgorithm() + " "
                + ((MGF1ParameterSpec) oaep.getMGFParameters()).getDigestAlgorithm() + ", default "
                + OAEPParameterSpec.DEFAULT.getDigestAlgorithm() + " "
                + ((MGF1ParameterSpec) OAEPParameterSpec.DEFAULT.getMGFParameters()).getDigestAlgorithm());
        attempt("OAEP null digest", new Maker() {
            public Object make() {
                return new OAEPParameterSpec(null, "MGF1", MGF1ParameterSpec.SHA1, PSource.PSpecified.DEFAULT);
            }
        });
        attempt("PSpecified null", new Maker() { public Object make() { return new PSource.PSpecified(null); } });
        System.out.println("MGF1: " + MGF1ParameterSpec.SHA1.getDigestAlgorithm() + " " + MGF1ParameterSpec.SHA384.getDigestAlgorithm()
                + " " + MGF1ParameterSpec.SHA512.getDigestAlgorithm());
        PSSParameterSpec pss = new PSSParameterSpec("SHA-256", "MGF1", MGF1ParameterSpec.SHA256, 32, 1);
        System.out.println("PSS: " + pss.getDigestAlgorithm() + " " + pss.getMGFAlgorithm() + " salt " + pss.getSaltLength()
                + " trailer " + pss.getTrailerField() + ", default salt " + PSSParameterSpec.DEFAULT.getSaltLength()
                + ", salt only " + new PSSParameterSpec(20).getDigestAlgorithm());
        attempt("PSS negative salt", new Maker() { public Object make() { return new PSSParameterSpec(-1); } });
        attempt("PSS negative trailer", new Maker() {
            public Object make() {
                return new PSSParameterSpec("SHA-1", "MGF1", MGF1ParameterSpec.SHA1, 20, -1);
            }
        });

        RSAOtherPrimeInfo info = new RSAOtherPrimeInfo(big(11), big(3), big(5));
        System.out.println("other prime: " + info.getPrime() + " " + info.getExponent() + " " + info.getCrtCoefficient());
        attempt("other prime null", new Maker() { public Object make() { return new RSAOtherPrimeInfo(null, big(3), big(5)); } });
        RSAOtherPrimeInfo[] infos = {info};
        RSAMultiPrimePrivateCrtKeySpec multi = new RSAMultiPrimePrivateCrtKeySpec(big(1), big(2), big(3), big(4),
                big(5), big(6), big(7), big(8), infos);
        infos[0] = null;
        System.out.println("multi-prime: others " + multi.getOtherPrimeInfo().length + " " + (multi.getOtherPrimeInfo()[0] == info)
                + ", none " + new RSAMultiPrimePrivateCrtKeySpec(big(1), big(2), big(3), big(4), big(5), big(6), big(7),
                big(8), null).getOtherPrimeInfo());
        attempt("multi-prime empty others", new Maker() {
            public Object make() {
                return new RSAMultiPrimePrivateCrtKeySpec(big(1), big(2), big(3), big(4), big(5), big(6), big(7), big(8),
                        new RSAOtherPrimeInfo[0]);
            }
        });
        attempt("multi-prime null modulus", new Maker() {
            public Object make() {
                return new RSAMultiPrimePrivateCrtKeySpec(null, big(2), big(3), big(4), big(5), big(6), big(7), big(8), null);
            }
        });

        DHParameterSpec dh = new DHParameterSpec(big(23), big(5), 160);
        DHPublicKeySpec dhPub = new DHPublicKeySpec(big(8), big(23), big(5));
        System.out.println("DH: p " + dh.getP() + " g " + dh.getG() + " l " + dh.getL() + ", public y " + dhPub.getY());
        IvParameterSpec iv = new IvParameterSpec(bytes("000102030405060708"), 2, 4);
        System.out.println("IV slice: " + hex(iv.getIV()));
        attempt("IV null", new Maker() { public Object make() { return new IvParameterSpec(null); } });
        attempt("IV slice past end", new Maker() { public Object make() { return new IvParameterSpec(new byte[4], 2, 4); } });
        SecretKeySpec k1 = new SecretKeySpec(bytes("00112233"), "AES");
        System.out.println("secret key: " + k1.getAlgorithm() + " " + k1.getFormat() + " " + hex(k1.getEncoded())
                + ", equal ignoring case " + k1.equals(new SecretKeySpec(bytes("00112233"), "aes")) + " "
                + (k1.hashCode() == new SecretKeySpec(bytes("00112233"), "aes").hashCode()) + ", slice "
                + hex(new SecretKeySpec(bytes("0011223344"), 1, 3, "HmacSHA1").getEncoded()));
        attempt("secret key empty", new Maker() { public Object make() { return new SecretKeySpec(new byte[0], "AES"); } });
        attempt("secret key null algorithm", new Maker() { public Object make() { return new SecretKeySpec(new byte[1], null); } });
    }

    public static void main(String[] args) throws Exception {
        ec();
        des();
        others();
    }
}
