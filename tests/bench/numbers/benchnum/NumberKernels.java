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

    // Parses the texts of n seeded random doubles (made first, not timed separately).
    public static double parse(int n) {
        Random random = new Random(2);
        String[] texts = new String[n];
        for (int i = 0; i < n; i++) {
            texts[i] = Double.toString(random.nextDouble() * 1e6);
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

    public static void main(String[] args) {
        int n = args.length > 0 ? Integer.parseInt(args[0]) : 100000;
        long start = System.nanoTime();
        int a = format(n);
        long formatted = System.nanoTime();
        double b = parse(n);
        long parsed = System.nanoTime();
        double c = strictMath(n);
        long math = System.nanoTime();
        int d = modPow(1);
        long powered = System.nanoTime();
        System.out.println("format " + (formatted - start) / 1000000 + " ms (" + a + ")");
        System.out.println("parse " + (parsed - formatted) / 1000000 + " ms (" + b + ")");
        System.out.println("strictMath " + (math - parsed) / 1000000 + " ms (" + c + ")");
        System.out.println("modPow " + (powered - math) / 1000000 + " ms (" + d + ")");
    }
}
