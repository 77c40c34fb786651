// expected: vm
// The console natives without a terminal and the serial placeholders.
import java.io.Console;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import norq.comm.Serial;

public class ConsoleSerialVM {
    public static void main(String[] args) throws Exception {
        System.out.println("console: " + System.console());
        Method echo = Console.class.getDeclaredMethod("setEchoImpl", boolean.class);
        echo.setAccessible(true);
        // Echo on with nothing saved leaves the terminal alone and reports nothing.
        echo.invoke(null, Boolean.TRUE);
        System.out.println("echo on without echo off: returned");
        try {
            echo.invoke(null, Boolean.FALSE);
            System.out.println("echo off: returned");
        } catch (InvocationTargetException e) {
            System.out.println("echo off: " + e.getCause());
        }

        byte[] buffer = {1, 2, 3, 4};
        System.out.println("read " + Serial.nativeRead(7, buffer, 1, 2) + ", untouched " + buffer[1] + buffer[2]);
        System.out.println("write of 0 at the end " + Serial.nativeWrite(7, buffer, 4, 0));
        String[] cases = {"read null", "read past the end", "write negative offset", "write negative length"};
        for (int i = 0; i < cases.length; i++) {
            try {
                switch (i) {
                case 0:
                    Serial.nativeRead(0, null, 0, 0);
                    break;
                case 1:
                    Serial.nativeRead(0, buffer, 0, 5);
                    break;
                case 2:
                    Serial.nativeWrite(0, buffer, -1, 1);
                    break;
                default:
                    Serial.nativeWrite(0, buffer, 0, -1);
                }
                System.out.println(cases[i] + ": returned");
            } catch (RuntimeException e) {
                System.out.println(cases[i] + ": " + e.getClass().getName());
            }
        }
        System.out.println("others " + Serial.nativeInitialize() + Serial.nativeOpen(1, 9600, 0) + Serial.nativeGet(1, 2)
                + Serial.nativeSet(1, 2, 3) + Serial.nativeNextEvent(1) + Serial.nativeClose(1));
    }
}
