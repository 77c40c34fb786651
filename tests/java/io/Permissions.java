// FilePermission and SerializablePermission: action lists, path forms, implication, collections.
import java.io.*;
import java.security.*;
import java.util.*;

public class Permissions {
    public static void main(String[] args) {
        String[][] made = {{"/tmp/x", "read"}, {"/tmp/*", "WRITE, read"}, {"/tmp/-", "delete,execute,read"},
            {"<<ALL FILES>>", "read"}, {"/tmp/x", ""}, {"/tmp/x", "bogus"}, {"/tmp/x", null}, {"/tmp/x", "read,"},
            {"/tmp/x", " write , read "}, {"/tmp/x", "read,read"}};
        for (String[] m : made) {
            try {
                FilePermission p = new FilePermission(m[0], m[1]);
                System.out.println(p + " " + p.getActions() + " " + p.getName());
            } catch (Exception e) {
                System.out.println(e);
            }
        }
        FilePermission files = new FilePermission("/tmp/*", "read,write");
        FilePermission below = new FilePermission("/tmp/-", "read");
        FilePermission all = new FilePermission("<<ALL FILES>>", "read,execute");
        String[] targets = {"/tmp/a", "/tmp/a/b", "/tmp", "/tmp/*", "/tmp/-", "/tmp/a/*", "/var/a", "/tmp/../etc/x"};
        for (String t : targets) {
            FilePermission read = new FilePermission(t, "read");
            System.out.println(t + " " + files.implies(read) + " " + below.implies(read) + " " + all.implies(read) + " "
                    + files.implies(new FilePermission(t, "delete")) + " " + new FilePermission(t, "read").implies(read));
        }
        System.out.println("equals " + files.equals(new FilePermission("/tmp/*", "write,read")) + " "
                + files.equals(new FilePermission("/tmp/*", "read")) + " " + files.equals(below) + " "
                + (files.hashCode() == new FilePermission("/tmp/*", "write,read").hashCode()));
        PermissionCollection pc = files.newPermissionCollection();
        pc.add(new FilePermission("/srv/data", "read"));
        pc.add(new FilePermission("/srv/data", "write"));
        System.out.println("collection " + pc.implies(new FilePermission("/srv/data", "read,write")) + " "
                + pc.implies(new FilePermission("/srv/data", "read,delete")) + " " + pc.elements().hasMoreElements());
        try {
            pc.add(new SerializablePermission("enableSubstitution"));
        } catch (IllegalArgumentException e) {
            System.out.println("collection " + e.getClass().getName());
        }
        pc.setReadOnly();
        try {
            pc.add(files);
        } catch (SecurityException e) {
            System.out.println(e);
        }
        SerializablePermission sub = new SerializablePermission("enableSubstitution");
        System.out.println(sub + " [" + sub.getActions() + "] " + sub.implies(new SerializablePermission("enableSubstitution", "x"))
                + " " + sub.implies(files) + " " + new SerializablePermission("*").implies(sub)
                + " " + new SerializablePermission("enable.*").implies(new SerializablePermission("enable.x.y")));
        String[] bad = {"", null};
        for (String name : bad) {
            try {
                new SerializablePermission(name);
            } catch (Exception e) {
                System.out.println(e);
            }
        }
        PermissionCollection names = sub.newPermissionCollection();
        names.add(new SerializablePermission("a.*"));
        System.out.println("names " + names.implies(new SerializablePermission("a.b")) + " "
                + names.implies(new SerializablePermission("b")) + " " + names.isReadOnly());
        System.out.println(ObjectStreamConstants.SUBSTITUTION_PERMISSION + " "
                + ObjectStreamConstants.SUBCLASS_IMPLEMENTATION_PERMISSION.getName());
    }
}
