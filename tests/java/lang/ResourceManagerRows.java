// expected: vm
// norq.lang.rm.ResourceManager, this VM's own class: thread CPU time is not measured and there
// are no object heaps of their own, so each of its seven natives answers 0 (a null thread
// throws NullPointerException). The private natives are reached by reflection.
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;

public class ResourceManagerRows {
    static Class<?> manager;

    static Object call(String name, Class<?>[] types, Object[] arguments) throws Exception {
        Method method = manager.getDeclaredMethod(name, types);
        method.setAccessible(true);
        try {
            return method.invoke(null, arguments);
        } catch (InvocationTargetException e) {
            return e.getCause().getClass().getName();
        }
    }

    public static void main(String[] args) throws Exception {
        manager = Class.forName("norq.lang.rm.ResourceManager");
        Class<?> heap = Class.forName("norq.lang.rm.ObjectHeap");
        Thread self = Thread.currentThread();
        ClassLoader loader = ResourceManagerRows.class.getClassLoader();
        Object[][] rows = {
            {"nativeGetThreadUsedTimeMicros", new Class<?>[] {Thread.class}, new Object[] {self}},
            {"nativeGetThreadUsedTimeMicros", new Class<?>[] {Thread.class}, new Object[] {null}},
            {"nativeGetObjectHeap", new Class<?>[] {Thread.class}, new Object[] {self}},
            {"nativeGetObjectHeap", new Class<?>[] {ClassLoader.class}, new Object[] {loader}},
            {"nativeSetObjectHeapForThread", new Class<?>[] {heap, Thread.class}, new Object[] {null, self}},
            {"nativeSetObjectHeapForThreadGroup", new Class<?>[] {heap, ThreadGroup.class},
             new Object[] {null, self.getThreadGroup()}},
            {"nativeSetObjectHeapForClassLoader", new Class<?>[] {heap, ClassLoader.class}, new Object[] {null, loader}},
            {"nativeDeleteObjectHeap", new Class<?>[] {heap}, new Object[] {null}},
        };
        for (int i = 0; i < rows.length; i++) {
            Class<?>[] types = (Class<?>[]) rows[i][1];
            System.out.println(rows[i][0] + "(" + types[types.length - 1].getName() + ") "
                    + call((String) rows[i][0], types, (Object[]) rows[i][2]));
        }
        System.out.println("public " + norq.lang.rm.ResourceManager.getThreadUsedTimeMicros(self));
    }
}
