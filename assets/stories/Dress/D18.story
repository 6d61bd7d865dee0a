page backdrop=rooms/room11 speaker=Name_Kid term=Story_Dress_D18
  figure drovik18 sad x=-100 y=-180
  figure kid worried x=145 y=-175 scale=0.8 flip
