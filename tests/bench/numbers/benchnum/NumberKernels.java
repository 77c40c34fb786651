package benchnum;

import java.math.BigInteger;
import java.util.Random;

// The number kernels of the numbers benchmark, in standard Java only: the VM runs them through
// calls from bench_numbers, the host runs main (java -Xint under qemu-x86_64) for the ratio.
public class NumberKernels {
    // Formats n seeded random doubles; the total length of the texts.
    public static int format(int n) {
        Random random = new Random(1);
        int length = 0;
        for (int i = 0; i < n; i++) {
            length += Double.toString(Double.longBitsToDouble(random.nextLong() & 0x7fefffffffffffffL)).length();
        }
        return length;
    }

    // Formats n seeded random floats; the total length of the texts.
    public static int formatFloat(int n) {
        Random random = new Random(4);
        int length = 0;
        for (int i = 0; i < n; i++) {
            length += Float.toString(Float.intBitsToFloat(random.nextInt() & 0x7f7fffff)).length();
        }
        return length;
    }

    static String[] texts;

    // The texts parse reads: those of n seeded random doubles below 10^6; their total length.
    public static int parseTexts(int n) {
        Random random = new Random(2);
        texts = new String[n];
        int length = 0;
        for (int i = 0; i < n; i++) {
            texts[i] = Double.toString(random.nextDouble() * 1e6);
            length += texts[i].length();
        }
        return length;
    }

    // Parses the n texts of parseTexts (made first when they are not there).
    public static double parse(int n) {
        if (texts == null || texts.length != n) {
            parseTexts(n);
        }
        double sum = 0;
        for (int i = 0; i < n; i++) {
            sum += Double.parseDouble(texts[i]);
        }
        return sum;
    }

    // sin, exp, log and pow over n arguments.
    public static double strictMath(int n) {
        double sum = 0;
        for (int i = 0; i < n; i++) {
            double x = i * 0.001 + 0.5;
            sum += StrictMath.sin(x) + StrictMath.exp(-x) + StrictMath.log(x) + StrictMath.pow(x, 1.5);
        }
        return sum;
    }

    static String bigText;

    // The text parseBig reads: n seeded random decimal digits (the first not 0); its length.
    public static int bigText(int n) {
        Random random = new Random(5);
        char[] text = new char[n];
        for (int i = 0; i < n; i++) {
            text[i] = (char) ('0' + (i == 0 ? 1 + random.nextInt(9) : random.nextInt(10)));
        }
        bigText = new String(text);
        return n;
    }

    // Parses the n-digit text of bigText (made first when it is not there) as a BigInteger; its bits.
    public static int parseBig(int n) {
        if (bigText == null || bigText.length() != n) {
            bigText(n);
        }
        return new BigInteger(bigText).bitLength();
    }

    static BigInteger bigValue;

    // The number printBig prints: bigText's n digits parsed; n.
    public static int bigValue(int n) {
        bigText(n);
        bigValue = new BigInteger(bigText);
        return n;
    }

    // The decimal text of bigValue (made first when it is not there); its length.
    public static int printBig(int n) {
        if (bigValue == null || bigText.length() != n) {
            bigValue(n);
        }
        return bigValue.toString().length();
    }

    // count modPows of 1024-bit numbers.
    public static int modPow(int count) {
        Random random = new Random(3);
        BigInteger modulus = new BigInteger(1024, random).setBit(1023).setBit(0);
        int bits = 0;
        for (int i = 0; i < count; i++) {
            BigInteger base = new BigInteger(1023, random);
            BigInteger exponent = new BigInteger(1024, random);
            bits += base.modPow(exponent, modulus).bitLength();
        }
        return bits;
    }

    // Usage: NumberKernels [count] [kernel]: every kernel (all, the default), one of them after
    // what it needs first (parse: parseTexts, untimed), or none. One line per kernel run:
    // "name ms ms (result)".
    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 100000;
        String which = args.length > 1 ? args[1] : "all";
        String[] names = {"format", "formatFloat", "parseTexts", "parse", "strictMath", "modPow", "bigText", "parseBig",
            "bigValue", "printBig"};
        if (which.equals("parse")) {
            parseTexts(n);
        }
        if (which.equals("parseBig")) {
            bigText(n);
        }
        if (which.equals("printBig")) {
            bigValue(n);
        }
        for (int i = 0; i < names.length; i++) {
            if (!which.equals("all") && !which.equals(names[i])) {
                continue;
            }
            long start = System.nanoTime();
            String result = run(names[i], n);
            System.out.println(names[i] + " " + (System.nanoTime() - start) / 1000000 + " ms (" + result + ")");
        }
    }

    static String run(String name, int n) {
        if (name.equals("format")) return String.valueOf(format(n));
        if (name.equals("formatFloat")) return String.valueOf(formatFloat(n));
        if (name.equals("parseTexts")) return String.valueOf(parseTexts(n));
        if (name.equals("parse")) return String.valueOf(parse(n));
        if (name.equals("strictMath")) return String.valueOf(strictMath(n));
        if (name.equals("bigText")) return String.valueOf(bigText(n));
        if (name.equals("parseBig")) return String.valueOf(parseBig(n));
        if (name.equals("bigValue")) return String.valueOf(bigValue(n));
        if (name.equals("printBig")) return String.valueOf(printBig(n));
        return String.valueOf(modPow(1));
    }
}
