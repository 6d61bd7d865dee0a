page backdrop=rooms/room9 speaker=Premium13 term=Story_AlbaHappy_AH13
  prop story/props/pumpkin x=95 y=-165 scale=1.25
  figure premium13 cry x=-115 y=-185 scale=0.95
