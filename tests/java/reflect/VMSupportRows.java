// expected: vm
// norq.lang.VMSupport: the calling classes, the reflection switches, the fixed answers, the
// collector switches and the null checks.
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import norq.lang.VMSupport;

public class VMSupportRows {
    interface Attempt {
        Object run() throws Throwable;
    }

    static void attempt(String what, Attempt body) {
        try {
            System.out.println(what + ": " + body.run());
        } catch (Throwable e) {
            System.out.println(what + ": " + e.getClass().getName());
        }
    }

    static String callers() {
        Class<?>[] classes = VMSupport.getCallingClasses();
        StringBuilder s = new StringBuilder();
        for (int i = 0; i < classes.length; i++) {
            s.append(i > 0 ? " " : "").append(classes[i].getName());
        }
        return s + " | " + VMSupport.getCallingClass(0).getName() + " " + VMSupport.getCallingClass(1).getName()
                + " " + VMSupport.getCallingClass(2).getName() + " " + VMSupport.getCallingClass(3) + " "
                + VMSupport.getCallingClass(-1).getName();
    }

    static class Helper {
        static String ask() {
            return callers();
        }
    }

    public static void main(String[] args) throws Exception {
        System.out.println("callers: " + Helper.ask());

        final Field field = Private.class.getDeclaredField("value");
        final Method method = Private.class.getDeclaredMethod("twice");
        attempt("field before", new Attempt() { public Object run() throws Throwable {
            return field.get(new Private()); } });
        VMSupport.setAccessible(field, true);
        VMSupport.setAccessible(method, true);
        attempt("field after", new Attempt() { public Object run() throws Throwable {
            return field.get(new Private()); } });
        attempt("method after", new Attempt() { public Object run() throws Throwable {
            return method.invoke(new Private()); } });
        VMSupport.setAccessible((Field) null, true);
        VMSupport.setAccessible(field, false);
        attempt("field switched back", new Attempt() { public Object run() throws Throwable {
            return field.get(new Private()); } });
        attempt("declared constructor", new Attempt() { public Object run() throws Throwable {
            return VMSupport.getDeclaredConstructor(Private.class, new Class<?>[0]).getParameterTypes().length; } });
        attempt("missing declared constructor", new Attempt() { public Object run() throws Throwable {
            return VMSupport.getDeclaredConstructor(Private.class, new Class<?>[] {int.class}); } });

        attempt("parameter passing, right", new Attempt() { public Object run() throws Throwable {
            return VMSupport.assertParameterPassingToNative(1, 2.0, 3, 4.0f, 5L, 6, 7, 8.0, 9.0, 10L, 11); } });
        attempt("parameter passing, third wrong", new Attempt() { public Object run() throws Throwable {
            return VMSupport.assertParameterPassingToNative(1, 2.0, 0, 4.0f, 5L, 6, 7, 8.0, 9.0, 10L, 11); } });
        System.out.println("processors " + VMSupport.availableProcessors() + ", big-endian " + VMSupport.isBigEndian()
                + ", resumed " + VMSupport.isResumedState() + ", suspend " + VMSupport.suspendVMState("x")
                + ", profiler " + VMSupport.methodProfilerStart(0));
        System.out.println("JIT threshold " + VMSupport.getJITThreshold());
        VMSupport.setJITThreshold(500);
        System.out.println("JIT threshold " + VMSupport.getJITThreshold());
        System.out.println("heap: max>0 " + (VMSupport.maxMemory() > 0) + ", free<=max "
                + (VMSupport.freeMemory() <= VMSupport.maxMemory()) + ", largest<=free "
                + (VMSupport.largestFreeBlock() <= VMSupport.freeMemory()) + ", live classes>0 "
                + (VMSupport.liveClasses() > 0) + ", same max " + (VMSupport.totalObjectHeapAvailable()
                == VMSupport.maxMemory()));
        VMSupport.enableGC(false);
        VMSupport.enableGC(false);
        VMSupport.enableGC(true);
        VMSupport.garbageCollect(4);
        System.out.println("collected while switched");
        attempt("getClassLoader null", new Attempt() { public Object run() throws Throwable {
            return VMSupport.getClassLoader(null); } });
        attempt("getClassLoader", new Attempt() { public Object run() throws Throwable {
            return VMSupport.getClassLoader(String.class); } });
        attempt("closeSocket null", new Attempt() { public Object run() throws Throwable {
            VMSupport.closeSocket(null);
            return "returned"; } });
        attempt("nativeGetId null", new Attempt() { public Object run() throws Throwable {
            return VMSupport.nativeGetId(null); } });
        attempt("setPriority null", new Attempt() { public Object run() throws Throwable {
            VMSupport.setPriority(null, 5);
            return "returned"; } });
        attempt("resource null", new Attempt() { public Object run() throws Throwable {
            return VMSupport.getSystemResourceAsArray(null); } });
        attempt("resource missing", new Attempt() { public Object run() throws Throwable {
            return VMSupport.getSystemResourceAsArray("no/such/resource.txt"); } });
        attempt("resource of a class", new Attempt() { public Object run() throws Throwable {
            byte[] bytes = VMSupport.getSystemResourceAsArray("Private.class");
            return Integer.toHexString(((bytes[0] & 0xFF) << 24) | ((bytes[1] & 0xFF) << 16)
                    | ((bytes[2] & 0xFF) << 8) | (bytes[3] & 0xFF)); } });
        VMSupport.println("println line");
    }
}

class Private {
    private int value = 5;

    private int twice() {
        return value * 2;
    }
}
