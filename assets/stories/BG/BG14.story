page backdrop=rooms/room14 term=Story_BG_BG14
  figure drovik1 blink x=0 y=-180 scale=0.95
