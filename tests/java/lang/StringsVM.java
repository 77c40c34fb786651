// expected: vm
// What this VM's strings do where the host's differ: getBytes(int, int, byte[], int) narrows every
// char above 0xFF to '?'.
public class StringsVM {
    static String num(int value) {
        if (value == 0) {
            return "0";
        }
        String digits = "";
        int v = value < 0 ? -value : value;
        while (v != 0) {
            digits = (char) ('0' + v % 10) + digits;
            v /= 10;
        }
        return value < 0 ? "-" + digits : digits;
    }

    public static void main(String[] args) {
        System.out.println("lastIndexOf empty from 1: " + num("abc".lastIndexOf("", 1)));
        byte[] region = new byte[4];
        "x\u0141y".getBytes(0, 3, region, 1);
        System.out.println("getBytes region: " + num(region[0]) + " " + num(region[1]) + " " + num(region[2])
                + " " + num(region[3]));
        byte[] low = {0x41, 0x42};
        String high = new String(low, 1, 0, 2);
        System.out.println("hibyte 1: " + num(high.charAt(0)) + " " + num(high.charAt(1)));
        try {
            "abc".getBytes(0, 2, new byte[1], 0);
            System.out.println("getBytes short destination: no exception");
        } catch (ArrayIndexOutOfBoundsException e) {
            System.out.println("getBytes short destination: ArrayIndexOutOfBoundsException");
        }
        try {
            "abc".getChars(2, 5, new char[10], 0);
            System.out.println("getChars past the end: no exception");
        } catch (StringIndexOutOfBoundsException e) {
            System.out.println("getChars past the end: StringIndexOutOfBoundsException");
        }
    }
}
