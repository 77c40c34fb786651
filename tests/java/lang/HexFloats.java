/* Hexadecimal floating-point text: parsing to double and to float (each rounded once), and toHexString. */
public class HexFloats {
    public static void main(String[] args) {
        String[] texts = {
            "0x1.8p1", "0X1P+1F", "-0x1p-2d", " 0x.8p1 ", "+0x10p0", "0x0p0", "-0x0.0p5", "0x1.fffffffffffffp1023",
            "0x1.fffffffffffff8p1023", "0x1p1024", "0x1p-1022", "0x1p-1074", "0x1p-1075", "0x1.0000001p-1075",
            "0x0.fffffffffffff8p-1022", "0x0.0000000000001p-1022", "0x1.00000000000008p0", "0x1.00000000000018p0",
            "0x1.000000000000080000001p0", "0x1.000001p0", "0x1.000003p0", "0x1.0000010000000001p0",
            "0x1.fffffep127", "0x1.ffffffp127", "0x1p-149", "0x1p-150", "0x1.8p-150", "0x000000000001.000p-4",
            "0x123456789abcdef0123p-40", "0x1p2147483648", "0x1p-2147483649",
            "0x", "0x1", "0x1.p", "0xp1", "0x.p1", "0x1p1x", "0x1.8p1ff", "0x1..8p1", "0x1p", "0xg1p1", "1p1",
        };
        for (String t : texts) {
            String d;
            String f;
            try {
                double v = Double.parseDouble(t);
                d = v + " " + Double.toHexString(v);
            } catch (NumberFormatException e) {
                d = "NumberFormatException";
            }
            try {
                float v = Float.parseFloat(t);
                f = v + " " + Float.toHexString(v);
            } catch (NumberFormatException e) {
                f = "NumberFormatException";
            }
            System.out.println("\"" + t + "\": double " + d + " | float " + f);
        }
        double[] doubles = {1.0, -1.0, 0.1, 3.0, 1.0 / 3, Math.PI, Double.MAX_VALUE, Double.MIN_NORMAL, Double.MIN_VALUE,
            Double.MIN_NORMAL / 3, -0.0, 0.0, Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, 1024.5, 1e-300};
        for (double v : doubles) {
            String h = Double.toHexString(v);
            boolean back = Double.isNaN(v) || Double.isInfinite(v)
                    || Double.doubleToRawLongBits(Double.parseDouble(h)) == Double.doubleToRawLongBits(v);
            System.out.println(v + " -> " + h + (back ? "" : " (does not read back)"));
        }
        float[] floats = {1.0f, 0.1f, -2.5f, Float.MAX_VALUE, Float.MIN_NORMAL, Float.MIN_VALUE, Float.MIN_NORMAL / 3,
            3 * Float.MIN_VALUE, -0.0f, Float.NaN, Float.NEGATIVE_INFINITY};
        for (float v : floats) {
            String h = Float.toHexString(v);
            boolean back = Float.isNaN(v) || Float.isInfinite(v)
                    || Float.floatToRawIntBits(Float.parseFloat(h)) == Float.floatToRawIntBits(v);
            // Float's decimal text is not printed: Java 17 leaves some values longer than their shortest form
            System.out.println(Integer.toHexString(Float.floatToRawIntBits(v)) + " -> " + h + (back ? "" : " (does not read back)"));
        }
        System.out.println("valueOf " + Double.valueOf("0x1.4p3") + " " + Float.valueOf("-0x1.4p3") + " " + new Double("0x3p-1"));
    }
}
