// expected: vm
// norq.lang.VMSupport's thread rows: a thread made without its constructors, ids, priorities,
// stack sizes, interrupt listeners, and the inherited context the stack walk appends.
import java.lang.reflect.Field;
import java.lang.reflect.Method;
import java.security.AccessControlContext;
import java.security.AccessController;
import java.security.ProtectionDomain;
import norq.lang.ThreadInterruptListener;
import norq.lang.VMSupport;

public class VMSupportThreads {
    static volatile String ranOn;

    public static void main(String[] args) throws Exception {
        ThreadGroup group = new ThreadGroup("made");
        Thread made = VMSupport.createThread(group, new Runnable() {
            public void run() {
                ranOn = Thread.currentThread().getName();
            }
        }, "created", 65536);
        System.out.println("created: " + made.getName() + " in " + made.getThreadGroup().getName() + ", alive "
                + made.isAlive() + ", id before start " + VMSupport.nativeGetId(made));
        made.start();
        made.join();
        System.out.println("ran on " + ranOn + ", alive after join " + made.isAlive());
        System.out.println("main's id > 0 " + (VMSupport.nativeGetId(Thread.currentThread()) > 0));

        // Out of range priorities are ignored; a thread without a record is left alone.
        VMSupport.setPriority(Thread.currentThread(), 14);
        VMSupport.setPriority(Thread.currentThread(), 0);
        VMSupport.setPriority(Thread.currentThread(), 5);
        VMSupport.setPriority(made, 5);
        System.out.println("priorities set");

        Field stackSize = Thread.class.getDeclaredField("stackSize");
        stackSize.setAccessible(true);
        VMSupport.setThreadStackSize(made, 123456);
        System.out.println("stack size " + stackSize.get(made));

        final Thread sleeper = new Thread("sleeper") {
            public void run() {
                try {
                    Thread.sleep(3600 * 1000L);
                } catch (InterruptedException e) {
                    ranOn = "interrupted";
                }
            }
        };
        VMSupport.setThreadInterruptListener(sleeper, new ThreadInterruptListener() {
            public void threadInterrupted(Thread thread) {
                System.out.println("listener told about " + thread.getName());
            }
        });
        sleeper.start();
        sleeper.interrupt();
        sleeper.join();
        System.out.println("sleeper " + ranOn);

        // The stack walk appends the thread's inherited context, for a thread given, never for null.
        Method walk = AccessController.class.getDeclaredMethod("getStackProtectionDomains", Thread.class);
        walk.setAccessible(true);
        Field inherited = Thread.class.getDeclaredField("inheritedAccessControlContext");
        inherited.setAccessible(true);
        AccessControlContext context = new AccessControlContext(new ProtectionDomain[0]);
        inherited.set(Thread.currentThread(), context);
        Object[] withThread = (Object[]) walk.invoke(null, Thread.currentThread());
        Object[] withoutThread = (Object[]) walk.invoke(null, new Object[] {null});
        System.out.println("inherited context last: " + (withThread[withThread.length - 1] == context)
                + ", absent without a thread: " + (indexOf(withoutThread, context) < 0));

        for (String what : new String[] {"nativeGetId", "setPriority", "setThreadStackSize", "setThreadInterruptListener", "unpark"}) {
            try {
                if (what.equals("nativeGetId")) {
                    VMSupport.nativeGetId(null);
                } else if (what.equals("setPriority")) {
                    VMSupport.setPriority(null, 5);
                } else if (what.equals("setThreadStackSize")) {
                    VMSupport.setThreadStackSize(null, 1);
                } else if (what.equals("setThreadInterruptListener")) {
                    VMSupport.setThreadInterruptListener(null, null);
                } else {
                    VMSupport.unpark(null);
                }
                System.out.println(what + "(null): returned");
            } catch (NullPointerException e) {
                System.out.println(what + "(null): NullPointerException");
            }
        }
    }

    static int indexOf(Object[] entries, Object wanted) {
        for (int i = 0; i < entries.length; i++) {
            if (entries[i] == wanted) {
                return i;
            }
        }
        return -1;
    }
}
