import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.math.BigDecimal;
import java.math.BigInteger;
import java.math.MathContext;
import java.math.RoundingMode;

// BigDecimal, MathContext and RoundingMode over tables of operands: text forms, exact and
// rounded arithmetic under every rounding mode, conversions, and the serialized form.
public class Decimals {
    static final String[] OPERANDS = {
        "0", "0.000", "1", "-1", "0.1", "-2.50", "3", "7", "12345.678", "-0.000321", "1E+3", "9.99E-8",
        "123456789012345678901234567890", "-0.5", "4E-2"
    };

    static String show(BigDecimal d) {
        return d.toString() + "[" + d.scale() + "]";
    }

    interface Op {
        Object apply(BigDecimal a, BigDecimal b);
    }

    static String run(Op op, BigDecimal a, BigDecimal b) {
        try {
            Object r = op.apply(a, b);
            if (r instanceof BigDecimal) {
                return show((BigDecimal) r);
            }
            if (r instanceof BigDecimal[]) {
                BigDecimal[] pair = (BigDecimal[]) r;
                return show(pair[0]) + " " + show(pair[1]);
            }
            return String.valueOf(r);
        } catch (ArithmeticException e) {
            // the host words a division by zero by the size of the unscaled value; one wording here
            String m = "BigInteger divide by zero".equals(e.getMessage()) ? "/ by zero" : e.getMessage();
            return "ArithmeticException: " + m;
        }
    }

    public static void main(String[] args) throws Exception {
        texts();
        arithmetic();
        rounding();
        conversions();
        powers();
        contexts();
        serialForms();
        errors();
    }

    static void texts() {
        System.out.println("-- texts");
        String[] inputs = {
            "0", "-0", "0.00", "0E+3", "0E-7", "0E+4", "0E+5", "0E-8", "1", "-1.5", "+12.340", "00012.3400", ".5", "5.",
            "1E+1", "1E+2", "1E+3", "1.23E-7", "-1.23E-7", "123E-10", "0.000001", "0.0000001", "1e5", "1.e5",
            "12345678901234567890.123456789E+40", "-9.999E-2147483640", "1E+2147483647", "１２.５", "3.14159265358979323846"
        };
        for (String s : inputs) {
            BigDecimal d = new BigDecimal(s);
            String plain = Math.abs(d.scale()) < 1000 ? d.toPlainString() : "";
            System.out.println(s + ": " + d + " | " + d.toEngineeringString() + " | " + plain.length()
                    + (plain.length() < 60 ? " " + plain : "") + " | scale " + d.scale()
                    + " precision " + d.precision() + " unscaled " + d.unscaledValue() + " signum " + d.signum()
                    + " | strip " + show(d.stripTrailingZeros()) + " hash " + d.hashCode());
        }
        char[] chars = "xx-12.5e1yy".toCharArray();
        System.out.println(new BigDecimal(chars, 2, 7) + " " + new BigDecimal(chars, 2, 5, new MathContext(2)));
        System.out.println(new BigDecimal("12.5".toCharArray()) + " " + new BigDecimal("2.55", new MathContext(2)));
    }

    static final String[] OP_NAMES = {
        "add", "subtract", "multiply", "compareTo", "equals", "min", "max", "divide", "divide(DECIMAL32)",
        "divide(3,FLOOR)", "divide(5,HALF_EVEN)", "divide(HALF_UP)", "divideToIntegralValue", "remainder",
        "divideAndRemainder(mc 3)", "add(mc 4,HALF_EVEN)", "multiply(mc 4,DOWN)", "subtract(mc 2,CEILING)"
    };

    static Object apply(int op, BigDecimal a, BigDecimal b) {
        switch (op) {
        case 0: return a.add(b);
        case 1: return a.subtract(b);
        case 2: return a.multiply(b);
        case 3: return a.compareTo(b);
        case 4: return a.equals(b);
        case 5: return a.min(b);
        case 6: return a.max(b);
        case 7: return a.divide(b);
        case 8: return a.divide(b, MathContext.DECIMAL32);
        case 9: return a.divide(b, new MathContext(3, RoundingMode.FLOOR));
        case 10: return a.divide(b, 5, RoundingMode.HALF_EVEN);
        case 11: return a.divide(b, RoundingMode.HALF_UP);
        case 12: return a.divideToIntegralValue(b);
        case 13: return a.remainder(b);
        case 14: return a.divideAndRemainder(b, new MathContext(3));
        case 15: return a.add(b, new MathContext(4, RoundingMode.HALF_EVEN));
        case 16: return a.multiply(b, new MathContext(4, RoundingMode.DOWN));
        default: return a.subtract(b, new MathContext(2, RoundingMode.CEILING));
        }
    }

    static void arithmetic() {
        System.out.println("-- arithmetic");
        for (String x : OPERANDS) {
            for (String y : OPERANDS) {
                final BigDecimal a = new BigDecimal(x);
                final BigDecimal b = new BigDecimal(y);
                StringBuilder line = new StringBuilder(x + " , " + y + ":");
                for (int op = 0; op < OP_NAMES.length; op++) {
                    final int which = op;
                    line.append("\n  ").append(OP_NAMES[op]).append(" ").append(run(new Op() {
                        public Object apply(BigDecimal p, BigDecimal q) {
                            return Decimals.apply(which, p, q);
                        }
                    }, a, b));
                }
                System.out.println(line);
            }
        }
        // operands far apart: the smaller one only decides the rounding
        BigDecimal huge = new BigDecimal("1E+100000");
        BigDecimal tiny = new BigDecimal("1E-100000");
        for (RoundingMode mode : RoundingMode.values()) {
            MathContext mc = new MathContext(5, mode);
            System.out.println(mode + " " + run(new Op() {
                public Object apply(BigDecimal p, BigDecimal q) {
                    return p.add(q, new MathContext(5, RoundingMode.UP)) + " " + p.subtract(q, new MathContext(5,
                            RoundingMode.DOWN)) + " " + p.negate().add(q, new MathContext(5, RoundingMode.FLOOR));
                }
            }, huge, tiny) + " " + run(new Op() {
                public Object apply(BigDecimal p, BigDecimal q) {
                    return p.setScale(0, q.signum() > 0 ? RoundingMode.CEILING : RoundingMode.FLOOR);
                }
            }, tiny.negate(), BigDecimal.ONE) + " " + runMode(mc, huge, tiny));
        }
    }

    static String runMode(final MathContext mc, BigDecimal huge, BigDecimal tiny) {
        return run(new Op() {
            public Object apply(BigDecimal p, BigDecimal q) {
                return p.add(q, mc) + " " + q.divide(p, 3, mc.getRoundingMode()).toString();
            }
        }, huge, tiny);
    }

    static void rounding() {
        System.out.println("-- rounding");
        String[] values = {"5.5", "2.5", "1.6", "1.1", "1.0", "-1.0", "-1.1", "-1.6", "-2.5", "-5.5", "0.05", "-0.0451",
            "999.96", "123.4500", "0"};
        for (String v : values) {
            BigDecimal d = new BigDecimal(v);
            StringBuilder line = new StringBuilder(v + ":");
            for (RoundingMode mode : RoundingMode.values()) {
                line.append(" ").append(mode).append(" ");
                try {
                    line.append(d.setScale(0, mode)).append("/").append(d.round(new MathContext(1, mode)))
                            .append("/").append(d.setScale(1, mode.ordinal()));
                } catch (ArithmeticException e) {
                    line.append(e.getMessage());
                }
            }
            System.out.println(line);
        }
        BigDecimal third = BigDecimal.ONE.divide(new BigDecimal(3), MathContext.DECIMAL128);
        System.out.println(third + " " + third.round(MathContext.DECIMAL64) + " " + third.round(MathContext.DECIMAL32)
                + " " + third.plus(new MathContext(1)) + " " + third.negate(MathContext.DECIMAL32)
                + " " + third.negate().abs(new MathContext(3)) + " " + third.round(MathContext.UNLIMITED).scale());
        System.out.println(new BigDecimal("9.9999").round(new MathContext(3)) + " "
                + new BigDecimal("-99999").round(new MathContext(2, RoundingMode.UP)) + " "
                + new BigDecimal(2).divide(new BigDecimal(3), new MathContext(5, RoundingMode.UP)) + " "
                + new BigDecimal("19.99").divide(new BigDecimal("2E-3"), new MathContext(2)));
    }

    static void conversions() {
        System.out.println("-- conversions");
        double[] doubles = {0.0, -0.0, 0.1, -2.5, 1.0, 100.0, 1e20, 1e-7, 123456.789, Double.MIN_VALUE, Double.MAX_VALUE,
            1.0 / 3, -1e300, 4.35, 0.5};
        for (double d : doubles) {
            BigDecimal exact = new BigDecimal(d);
            BigDecimal text = BigDecimal.valueOf(d);
            String e = exact.toString();
            System.out.println(d + ": " + (e.length() > 70 ? e.substring(0, 30) + "..." + e.length() : e)
                    + " precision " + exact.precision() + " valueOf " + text + " back " + exact.doubleValue() + " "
                    + text.doubleValue() + " " + Integer.toHexString(Float.floatToIntBits(text.floatValue())) + " mc " + new BigDecimal(d, MathContext.DECIMAL32));
        }
        String[] numbers = {"0.1", "1.00000005960464477539062500001", "1.000000059604644775390625", "3.4028236e38",
            "1e-50", "1e400", "-1e-400", "123456789012345678901234567890.5", "2.2250738585072011e-308", "9007199254740993",
            "1E+100", "123E+15", "-9.99E+30", "-123.99", "4294967296.7", "-0.9"};
        for (String s : numbers) {
            BigDecimal d = new BigDecimal(s);
            StringBuilder line = new StringBuilder(s + ": " + d.doubleValue() + " " + Integer.toHexString(Float.floatToIntBits(d.floatValue())) + " " + d.longValue()
                    + " " + d.intValue() + " " + d.toBigInteger());
            String[] exact = new String[4];
            for (int i = 0; i < 4; i++) {
                try {
                    switch (i) {
                    case 0: exact[i] = String.valueOf(d.longValueExact()); break;
                    case 1: exact[i] = String.valueOf(d.intValueExact()); break;
                    case 2: exact[i] = String.valueOf(d.shortValueExact()); break;
                    default: exact[i] = String.valueOf(d.byteValueExact()); break;
                    }
                } catch (ArithmeticException e) {
                    exact[i] = e.getMessage();
                }
                line.append(" ").append(exact[i]);
            }
            try {
                line.append(" ").append(d.toBigIntegerExact());
            } catch (ArithmeticException e) {
                line.append(" ").append(e.getMessage());
            }
            System.out.println(line);
        }
        long[] longs = {0, 1, -1, 10, 11, Long.MAX_VALUE, Long.MIN_VALUE, 1000};
        for (long l : longs) {
            System.out.println(l + ": " + BigDecimal.valueOf(l) + " " + BigDecimal.valueOf(l, 3) + " "
                    + BigDecimal.valueOf(l, -2) + " " + new BigDecimal(l, new MathContext(3)) + " "
                    + new BigDecimal((int) l) + " " + new BigDecimal(BigInteger.valueOf(l), 2) + " "
                    + new BigDecimal(BigInteger.valueOf(l), -1, new MathContext(1, RoundingMode.CEILING)));
        }
        System.out.println(BigDecimal.valueOf(0) == BigDecimal.ZERO);
    }

    static void powers() {
        System.out.println("-- powers");
        String[] bases = {"0", "1.1", "-2", "0.5", "10", "1.0001"};
        int[] exponents = {0, 1, 2, 3, 10, 100, -1, -3, 1000};
        MathContext mc = new MathContext(10, RoundingMode.HALF_EVEN);
        for (String b : bases) {
            BigDecimal d = new BigDecimal(b);
            StringBuilder line = new StringBuilder(b + ":");
            for (int n : exponents) {
                line.append(" ").append(n).append("=");
                try {
                    String exact = d.pow(n).toString();
                    line.append(exact.length() > 40 ? exact.length() + "chars" : exact);
                } catch (ArithmeticException e) {
                    line.append(e.getMessage());
                }
                line.append("/");
                try {
                    line.append(d.pow(n, mc));
                } catch (ArithmeticException e) {
                    line.append(e.getMessage());
                }
            }
            System.out.println(line);
        }
        try {
            System.out.println(new BigDecimal("2").pow(12345, new MathContext(3)));
        } catch (ArithmeticException e) {
            System.out.println(e.getMessage());
        }
        BigDecimal d = new BigDecimal("123.45");
        for (int n : new int[] {-3, -1, 0, 1, 2, 5}) {
            System.out.println(n + ": " + show(d.movePointLeft(n)) + " " + show(d.movePointRight(n)) + " "
                    + show(d.scaleByPowerOfTen(n)) + " " + show(d.movePointLeft(n).ulp()));
        }
    }

    static void contexts() {
        System.out.println("-- contexts");
        MathContext[] contexts = {MathContext.UNLIMITED, MathContext.DECIMAL32, MathContext.DECIMAL64,
            MathContext.DECIMAL128, new MathContext(5), new MathContext(0, RoundingMode.UNNECESSARY)};
        for (MathContext mc : contexts) {
            MathContext copy = new MathContext(mc.toString());
            System.out.println(mc + " " + mc.getPrecision() + " " + mc.getRoundingMode() + " " + copy.equals(mc));
        }
        String[] bad = {"precision=3 roundingMode=UP ", "precision=-1 roundingMode=UP", "precision=3  roundingMode=UP",
            "Precision=3 roundingMode=UP", "precision=3 roundingMode=up", "precision= roundingMode=UP",
            "precision=3"};
        for (String s : bad) {
            try {
                System.out.println(new MathContext(s));
            } catch (IllegalArgumentException e) {
                System.out.println(s + ": " + e.getMessage());
            }
        }
        for (int i = -1; i <= 8; i++) {
            try {
                System.out.print(RoundingMode.valueOf(i) + " ");
            } catch (IllegalArgumentException e) {
                System.out.print(e.getMessage() + " ");
            }
        }
        System.out.println(RoundingMode.valueOf("HALF_EVEN").ordinal());
        System.out.println(new MathContext(7, RoundingMode.HALF_EVEN).equals(MathContext.DECIMAL32) + " "
                + new MathContext(7).equals(MathContext.DECIMAL32));
    }

    static String hex(byte[] bytes) {
        StringBuilder b = new StringBuilder();
        for (byte x : bytes) {
            b.append(Character.forDigit((x >> 4) & 15, 16)).append(Character.forDigit(x & 15, 16));
        }
        return b.toString();
    }

    static void serialForms() throws Exception {
        System.out.println("-- serialized forms");
        Object[] values = {new BigDecimal("-123.4500"), BigDecimal.ZERO, new BigDecimal("1E+10"),
            new BigInteger("-255"), new BigInteger("128"), MathContext.DECIMAL64, RoundingMode.HALF_UP};
        for (Object v : values) {
            ByteArrayOutputStream bytes = new ByteArrayOutputStream();
            ObjectOutputStream out = new ObjectOutputStream(bytes);
            out.writeObject(v);
            out.close();
            ObjectInputStream in = new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray()));
            Object back = in.readObject();
            System.out.println(v + " " + hex(bytes.toByteArray()) + " " + back + " " + back.equals(v));
        }
        // the same object twice in one stream comes back as one object
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        ObjectOutputStream out = new ObjectOutputStream(bytes);
        BigDecimal d = new BigDecimal("3.25");
        out.writeObject(new Object[] {d, d, d.unscaledValue()});
        out.close();
        Object[] back = (Object[]) new ObjectInputStream(new ByteArrayInputStream(bytes.toByteArray())).readObject();
        System.out.println((back[0] == back[1]) + " " + ((BigDecimal) back[0]).unscaledValue().equals(back[2]) + " "
                + ((BigDecimal) back[0]).add(BigDecimal.ONE) + " " + ((BigDecimal) back[0]).precision());
    }

    static void errors() {
        System.out.println("-- errors");
        String[] texts = {"", "+", "-", ".", "e5", "1e", "1e+", "1.2.3", "1e5.5", "+-1", "0x10", " 1", "1 ", "1_0",
            "1e2147483648", "1e-2147483649", "1e-2147483648", "0.1e-2147483647", "NaN", "Infinity"};
        for (String s : texts) {
            try {
                System.out.println(s + ": " + new BigDecimal(s));
            } catch (NumberFormatException e) {
                System.out.println(s + ": NumberFormatException");
            }
        }
        double[] bad = {Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY};
        for (double d : bad) {
            try {
                System.out.println(new BigDecimal(d));
            } catch (NumberFormatException e) {
                System.out.println(d + ": " + e.getMessage());
            }
            try {
                System.out.println(BigDecimal.valueOf(d));
            } catch (NumberFormatException e) {
                System.out.println(d + ": NumberFormatException");
            }
        }
        Object[][] cases = {
            {"1E+2147483647", "1E+1"}, {"0E-2147483647", "1E-1"}, {"1", "0"}, {"0", "0"},
            {"0.00", "0"}
        };
        for (Object[] c : cases) {
            BigDecimal a = new BigDecimal((String) c[0]);
            BigDecimal b = new BigDecimal((String) c[1]);
            System.out.println(c[0] + " " + c[1] + ": " + run(new Op() {
                public Object apply(BigDecimal p, BigDecimal q) {
                    return p.multiply(q);
                }
            }, a, b) + " | " + run(new Op() {
                public Object apply(BigDecimal p, BigDecimal q) {
                    return p.divide(q, MathContext.DECIMAL32);
                }
            }, a, b) + " | " + run(new Op() {
                public Object apply(BigDecimal p, BigDecimal q) {
                    return p.divideToIntegralValue(q, new MathContext(2));
                }
            }, a, b));
        }
        try {
            BigDecimal.ONE.setScale(1, 9);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            BigDecimal.ONE.divide(BigDecimal.ONE, -1);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            new BigDecimal("1001").divideToIntegralValue(BigDecimal.ONE, new MathContext(2));
        } catch (ArithmeticException e) {
            System.out.println(e.getMessage());
        }
        try {
            new BigDecimal("1.5").pow(-1);
        } catch (ArithmeticException e) {
            System.out.println(e.getMessage());
        }
        try {
            new BigDecimal(new char[] {'1', '2'}, 1, 5);
        } catch (NumberFormatException e) {
            System.out.println(e.getMessage());
        }
        try {
            new MathContext(-1);
        } catch (IllegalArgumentException e) {
            System.out.println(e.getMessage());
        }
        try {
            new MathContext(3, null);
        } catch (NullPointerException e) {
            System.out.println(e.getMessage());
        }
    }
}
