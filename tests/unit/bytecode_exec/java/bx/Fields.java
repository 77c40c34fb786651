package bx;

// Fields of every type, instance and static, each read back through the quick forms.
public class Fields {
    boolean z;
    byte b;
    char c;
    short s;
    int i;
    long j;
    float f;
    double d;
    Object o;
    int after;

    static boolean sz;
    static byte sb;
    static char sc;
    static short ss;
    static int si;
    static long sj;
    static float sf;
    static double sd;
    static Object so;
    static int safter;

    public static int instanceBoolean(boolean v) {
        Fields x = new Fields();
        x.z = v;
        return x.z ? 1 : 0;
    }

    public static int instanceByte(int v) {
        Fields x = new Fields();
        x.b = (byte) v;
        return x.b;
    }

    public static int instanceChar(int v) {
        Fields x = new Fields();
        x.c = (char) v;
        return x.c;
    }

    public static int instanceShort(int v) {
        Fields x = new Fields();
        x.s = (short) v;
        return x.s;
    }

    public static int instanceInt(int v) {
        Fields x = new Fields();
        x.i = v;
        return x.i;
    }

    // The neighbours of a long store keep their values.
    public static long instanceLong(long v) {
        Fields x = new Fields();
        x.i = 0x11111111;
        x.f = 1.5f;
        x.j = v;
        return x.i == 0x11111111 && x.f == 1.5f ? x.j : 0;
    }

    public static float instanceFloat(float v) {
        Fields x = new Fields();
        x.f = v;
        return x.f;
    }

    public static double instanceDouble(double v) {
        Fields x = new Fields();
        x.after = 77;
        x.d = v;
        return x.after == 77 ? x.d : 0;
    }

    public static Object instanceObject(Object v) {
        Fields x = new Fields();
        x.o = v;
        return x.o;
    }

    public static int staticBoolean(boolean v) {
        sz = v;
        return sz ? 1 : 0;
    }

    public static int staticByte(int v) {
        sb = (byte) v;
        return sb;
    }

    public static int staticChar(int v) {
        sc = (char) v;
        return sc;
    }

    public static int staticShort(int v) {
        ss = (short) v;
        return ss;
    }

    public static int staticInt(int v) {
        si = v;
        return si;
    }

    public static long staticLong(long v) {
        si = 0x22222222;
        sf = 2.5f;
        sj = v;
        return si == 0x22222222 && sf == 2.5f ? sj : 0;
    }

    public static float staticFloat(float v) {
        sf = v;
        return sf;
    }

    public static double staticDouble(double v) {
        safter = 88;
        sd = v;
        return safter == 88 ? sd : 0;
    }

    public static Object staticObject(Object v) {
        so = v;
        return so;
    }

    public static int readInt(Fields x) {
        return x.i;
    }

    public static long readLong(Fields x) {
        return x.j;
    }

    public static Object readObject(Fields x) {
        return x.o;
    }

    public static void writeInt(Fields x) {
        x.i = 1;
    }

    public static void writeLong(Fields x) {
        x.j = 1;
    }

    public static void writeObject(Fields x) {
        x.o = x;
    }
}
