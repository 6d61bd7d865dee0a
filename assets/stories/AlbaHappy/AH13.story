page backdrop=rooms/room9 speaker=Premium13 term=Story_AlbaHappy_AH13
  prop story/props/pumpkin x=105 y=-135 scale=1.1
  figure premium13 cry x=-90 y=-190 scale=0.95
