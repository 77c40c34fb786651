import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.RoundingMode;

// Numbers whose results leave BigInteger's range (magnitudes below 2^Integer.MAX_VALUE) or
// outgrow the heap must fail at once, not after minutes of work: short decimal texts with huge
// exponents, powers, shifts and bit operations at the edge of the range. Java 6 documents no
// range; the host throws ArithmeticException where the range is left before any allocation, and
// otherwise ArithmeticException or OutOfMemoryError depending on its heap. So a case prints its
// exception class only where it is ArithmeticException on both (the "range" cases); the others
// print "threw" alone. Cases that stay in range print their value.
public class HugeNumbers {
    interface Case {
        Object run();
    }

    static void range(String name, Case c) {
        try {
            System.out.println(name + " = " + c.run());
        } catch (ArithmeticException e) {
            System.out.println(name + " threw " + e.getClass().getName() + ": " + e.getMessage());
        }
    }

    static void fails(String name, Case c) {
        try {
            System.out.println(name + " = " + c.run());
        } catch (ArithmeticException e) {
            System.out.println(name + " threw");
        } catch (OutOfMemoryError e) {
            System.out.println(name + " threw");
        } catch (NegativeArraySizeException e) {
            System.out.println(name + " threw");  // the host's toPlainString past 2^31 characters
        }
    }

    static final BigInteger TWO = BigInteger.valueOf(2);
    static final int MAX = Integer.MAX_VALUE;

    public static void main(String[] args) {
        final BigDecimal e9 = new BigDecimal("1e999999999");
        final BigDecimal eMax = new BigDecimal("1e2147483647");
        range("1e999999999 + 1", new Case() { public Object run() { return e9.add(BigDecimal.ONE); } });
        range("1 - 1e999999999", new Case() { public Object run() { return BigDecimal.ONE.subtract(e9); } });
        range("1e2147483647.setScale(0)", new Case() { public Object run() { return eMax.setScale(0); } });
        range("1e2147483647.toBigInteger()", new Case() { public Object run() { return eMax.toBigInteger(); } });
        range("1e999999999.toBigInteger()", new Case() { public Object run() { return e9.toBigInteger(); } });
        range("1e999999999.toBigIntegerExact()", new Case() { public Object run() { return e9.toBigIntegerExact(); } });
        range("1e999999999.setScale(5)", new Case() { public Object run() { return e9.setScale(5); } });
        range("1.setScale(MAX)", new Case() { public Object run() { return BigDecimal.ONE.setScale(MAX); } });
        range("1.setScale(1000000000, DOWN)",
                new Case() { public Object run() { return BigDecimal.ONE.setScale(1000000000, RoundingMode.DOWN); } });
        range("1.movePointRight(MAX)", new Case() { public Object run() { return BigDecimal.ONE.movePointRight(MAX); } });
        range("1e999999999.movePointRight(9).toBigInteger()",
                new Case() { public Object run() { return e9.movePointRight(9).toBigInteger(); } });
        range("1.scaleByPowerOfTen(MAX)", new Case() { public Object run() { return BigDecimal.ONE.scaleByPowerOfTen(MAX); } });
        range("1.scaleByPowerOfTen(MAX).toBigInteger()",
                new Case() { public Object run() { return BigDecimal.ONE.scaleByPowerOfTen(MAX).toBigInteger(); } });
        range("1e999999999.remainder(3)",
                new Case() { public Object run() { return e9.remainder(BigDecimal.valueOf(3)); } });
        range("1e999999999.divide(3, 0, UP)",
                new Case() { public Object run() { return e9.divide(BigDecimal.valueOf(3), 0, RoundingMode.UP); } });
        range("10.pow(999999999) as BigDecimal",
                new Case() { public Object run() { return BigDecimal.TEN.pow(999999999); } });
        range("3.pow(MAX)", new Case() { public Object run() { return BigInteger.valueOf(3).pow(MAX); } });
        range("7.pow(MAX)", new Case() { public Object run() { return BigInteger.valueOf(7).pow(MAX); } });
        range("10.pow(999999999)", new Case() { public Object run() { return BigInteger.TEN.pow(999999999); } });
        range("1.pow(MAX)", new Case() { public Object run() { return BigInteger.ONE.pow(MAX); } });
        range("-1.pow(MAX)", new Case() { public Object run() { return BigInteger.ONE.negate().pow(MAX); } });
        range("0.pow(MAX)", new Case() { public Object run() { return BigInteger.ZERO.pow(MAX); } });
        range("1.shiftLeft(MIN)", new Case() { public Object run() { return BigInteger.ONE.shiftLeft(Integer.MIN_VALUE); } });
        range("-5.shiftLeft(MIN)",
                new Case() { public Object run() { return BigInteger.valueOf(-5).shiftLeft(Integer.MIN_VALUE); } });
        range("-1.shiftRight(MAX)", new Case() { public Object run() { return BigInteger.ONE.negate().shiftRight(MAX); } });
        range("0.shiftRight(MIN)", new Case() { public Object run() { return BigInteger.ZERO.shiftRight(Integer.MIN_VALUE); } });
        range("0.shiftLeft(MAX)", new Case() { public Object run() { return BigInteger.ZERO.shiftLeft(MAX); } });
        range("1.testBit(MAX)", new Case() { public Object run() { return BigInteger.ONE.testBit(MAX); } });
        range("-1.testBit(MAX)", new Case() { public Object run() { return BigInteger.ONE.negate().testBit(MAX); } });
        // huge but in range, or out of range after an allocation the host may fail first
        fails("1e999999999.toPlainString()", new Case() { public Object run() { return e9.toPlainString(); } });
        fails("1e2147483647.toPlainString()", new Case() { public Object run() { return eMax.toPlainString(); } });
        fails("1e-999999999.toPlainString()",
                new Case() { public Object run() { return new BigDecimal("1e-999999999").toPlainString(); } });
        fails("2.pow(MAX)", new Case() { public Object run() { return TWO.pow(MAX); } });
        fails("2.pow(MAX - 1)", new Case() { public Object run() { return TWO.pow(MAX - 1); } });
        fails("-2.pow(MAX)", new Case() { public Object run() { return TWO.negate().pow(MAX); } });
        fails("3.pow(1 << 30)", new Case() { public Object run() { return BigInteger.valueOf(3).pow(1 << 30); } });
        fails("2 as BigDecimal .pow(999999999)",
                new Case() { public Object run() { return BigDecimal.valueOf(2).pow(999999999); } });
        fails("1.shiftLeft(MAX)", new Case() { public Object run() { return BigInteger.ONE.shiftLeft(MAX); } });
        fails("1.shiftLeft(1 << 30)", new Case() { public Object run() { return BigInteger.ONE.shiftLeft(1 << 30); } });
        fails("1.shiftRight(MIN)", new Case() { public Object run() { return BigInteger.ONE.shiftRight(Integer.MIN_VALUE); } });
        fails("1.shiftRight(-MAX)", new Case() { public Object run() { return BigInteger.ONE.shiftRight(-MAX); } });
        fails("1.setBit(MAX)", new Case() { public Object run() { return BigInteger.ONE.setBit(MAX); } });
        fails("0.setBit(MAX)", new Case() { public Object run() { return BigInteger.ZERO.setBit(MAX); } });
        fails("1.flipBit(MAX)", new Case() { public Object run() { return BigInteger.ONE.flipBit(MAX); } });
        fails("-1.clearBit(MAX)", new Case() { public Object run() { return BigInteger.ONE.negate().clearBit(MAX); } });
        // an odd value of 2^20 bits: its 2^12th power leaves the range, its 2^9th the heap
        final BigInteger odd = BigInteger.ONE.shiftLeft(1 << 20).add(BigInteger.ONE);
        range("(2^(2^20) + 1).pow(1 << 12)", new Case() { public Object run() { return odd.pow(1 << 12); } });
        fails("(2^(2^20) + 1).pow(1 << 9)", new Case() { public Object run() { return odd.pow(1 << 9); } });
        // huge exponents that stay cheap
        System.out.println(e9 + " " + e9.precision() + " " + e9.signum() + " " + e9.compareTo(BigDecimal.ONE) + " "
                + e9.multiply(e9) + " " + e9.pow(2) + " " + BigDecimal.ONE.divide(e9) + " " + e9.hashCode() + " "
                + e9.intValue() + " " + e9.doubleValue() + " " + e9.stripTrailingZeros());
    }
}
